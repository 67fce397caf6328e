#pragma once

#include <optional>
#include <vector>

#include "bake/cases/CaseArt.h"
#include "bake/scenes/Survey.h"

namespace bake {

/// A level's room as it is played: its props, the part that is shown, and which props can be targets.
struct Stage {
  /// Nothing when the room is missing. Reports whatever would make the level thin or unfair.
  static std::optional<Stage> Set(const Level& level, CaseArt& art, Diagnostics& diagnostics);

  bool IsTarget(size_t prop) const { return verdicts[prop] == Verdict::Fair; }

  Scene scene;
  /// In room units.
  Box window;
  /// The size of the level's picture, in canvas units.
  double width = 0, height = 0;
  /// One for each prop; none in a jigsaw.
  std::vector<Verdict> verdicts;
};

}  // namespace bake
