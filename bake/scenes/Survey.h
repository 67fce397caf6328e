#pragma once

#include <string_view>
#include <vector>

#include "bake/scenes/Scene.h"

namespace bake {

/// Whether it is fair to make a prop a target, or else why not.
enum class Verdict { Fair, Decor, Twin, Outside, Covered, Crowded };

std::string_view Describe(Verdict verdict);

/// A verdict for each prop of a scene in which the player looks for things by name.
std::vector<Verdict> SurveyHiddenObjects(const Scene& scene);

/// A verdict for each prop as a difference, when `window` is shown `shownWidth` canvas units wide.
std::vector<Verdict> SurveyDifferences(const Scene& scene, const Box& window, double shownWidth);

int CountFair(const std::vector<Verdict>& verdicts);

}  // namespace bake
