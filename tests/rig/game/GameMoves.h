#pragma once

#include "rig/game/Hands.h"

class BaseGameManager;

/// Makes one move in whichever of the nine games this is.
void MakeMove(Hands& hands, BaseGameManager& game);

/// Pans a level's picture until an object in it can be touched, and answers whether it can.
bool BringIntoView(Hands& hands, const Node& object, const Node& frame);
