#pragma once

#include "bake/cases/Case.h"

namespace bake {

/// Reads an entry of `levels`; its clue objects take their props from the pictures of `clues`.
Level ReadLevel(const Yaml& yaml, const std::vector<Clue>& clues);

}  // namespace bake
