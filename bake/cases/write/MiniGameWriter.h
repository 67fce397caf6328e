#pragma once

#include "bake/cases/write/Shelf.h"

namespace bake {

/// Writes the mini game that checks `clue`, with its pictures; returns its configuration's path. The clue it
/// gives is expected on the same shelf.
std::string WriteMiniGame(const Clue& clue, const Case& owner, CaseArt& art, Shelf& shelf);

}  // namespace bake
