/*
 * Registers the type; its behaviour is in the header.
 */
#include "cases/hub/analyze/PressArea.h"

REGISTER_TYPE(PressArea);
