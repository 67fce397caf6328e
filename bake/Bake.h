#pragma once

#include "bake/Project.h"

namespace bake {

/// Checks all the content and declares what is made of it in the project's distribution, ready to be written.
void Compile(Project& project);

/// Adds the fonts that the game draws its text with; they come from this machine, not from the content.
void AddFonts(Distribution& distribution);

}  // namespace bake
