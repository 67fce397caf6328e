#pragma once

#include "bake/cases/Case.h"

namespace bake {

/// Reads an entry of `clues`.
Clue ReadClue(const Yaml& yaml);
/// Reads an entry of `suspects`, whose key names one of `people`.
Clue ReadSuspect(const Yaml& yaml, const std::vector<Person>& people);

}  // namespace bake
