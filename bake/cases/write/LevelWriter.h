#pragma once

#include "bake/cases/Stage.h"
#include "bake/cases/write/Shelf.h"

namespace bake {

/// Where a shelf keeps the configurations that others refer to.
inline std::string LevelAsset(const std::string& id) { return "Level/" + id; }
inline std::string ClueAsset(const std::string& id) { return "Clue/" + id; }

/// Cuts a level's pictures and writes its template and configuration; returns the configuration's path.
std::string WriteLevel(const Level& level, const Stage& stage, CaseId owner, int levelIndex, Shelf& shelf);

}  // namespace bake
