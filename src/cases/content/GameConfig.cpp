/*
 * Registers the list of games and describes its one field.
 */
#include "cases/content/GameConfig.h"

REGISTER_TYPE(GameList);
DEFINE_FIELDS(GameList, Config, list)
