/*
 * Sets up a level's room for play: the props it ends up with, the part that is shown and a verdict
 * on each prop. The level's kind decides the window, the picture's size and which survey is run.
 * Shortfalls are reported to the diagnostics but a stage still comes back, so that an unfinished
 * level can be looked at; only a missing room gives none.
 */
#include "bake/cases/Stage.h"

#include <fmt/format.h>

#include "bake/cases/read/Names.h"

namespace bake {
namespace {

constexpr size_t kFewestProps = 25;
constexpr int kFewestAskable = 16;
constexpr size_t kMostNameLetters = 18;
constexpr size_t kMostNameHanzi = 7;
/// What the player sees of the tutorial's room before panning.
constexpr double kTutorialWidth = 700;

// The window takes its shape from these two, 3 to 2, so a view 900 units wide is 600 high.
constexpr double kDifferencesWidth = 696;
constexpr double kDifferencesHeight = 464;
constexpr int kFewestDifferences = 8;
/// With this many to draw from, no two plays are alike.
constexpr int kAmpleDifferences = 12;

constexpr double kJigsawWidth = 672;
constexpr double kJigsawHeight = 896;

std::vector<Placement> PlacementsOf(const Level& level, const Room& room, Diagnostics& diagnostics) {
  std::vector<Placement> placements = room.props;
  for (const Name& name : level.without) {
    // Removes every copy of the prop from the room's own placements. The level's props and clues
    // are added only afterwards, so a level can leave out the room's lamp and place one of its
    // own. A name listed twice finds nothing the second time and is reported.
    if (std::erase_if(placements, [&](const Placement& placement) { return placement.prop == name.text; }) ==
        0) {
      diagnostics.Error(name.where, fmt::format("the room has no '{}' to leave out", name.text));
    }
  }
  placements.insert(placements.end(), level.props.begin(), level.props.end());
  for (const ClueObject& object : level.clues) placements.push_back(object.placement);
  return placements;
}

/// The closest view of the room that holds ample differences, or else the one that holds the most.
Box BusiestWindow(const Scene& scene) {
  constexpr double kStep = 60;
  Box best;
  // Starts below zero so that even a window with no differences is taken over the empty box.
  int most = -1;
  // Widths go 900, 1080, 1260 and so on. The test for ample differences stands only here, so the
  // grid of the current width is always finished and its fullest window wins. On a tie the earlier
  // window stays, which is the closer one, or else the upper, then the left one.
  for (double width = 900; width <= Room::kBounds.width && most < kAmpleDifferences; width += 3 * kStep) {
    const double height = width * kDifferencesHeight / kDifferencesWidth;
    for (double y = 0; y + height <= Room::kBounds.height; y += kStep) {
      for (double x = 0; x + width <= Room::kBounds.width; x += kStep) {
        const Box window{x, y, width, height};
        const int count = CountFair(SurveyDifferences(scene, window, kDifferencesWidth));
        if (count > most) std::tie(best, most) = std::pair(window, count);
      }
    }
  }
  return best;
}

void CheckTutorial(const Level& level, const Stage& stage, Diagnostics& diagnostics) {
  const std::vector<PlacedProp>& props = stage.scene.props();
  for (const Name& name : level.tutorial) {
    const auto prop =
        std::ranges::find_if(props, [&](const PlacedProp& placed) { return placed.prop().id == name.text; });
    // The test for the end must come first, as the other two need a prop that was found.
    if (prop == props.end() || !stage.IsTarget(prop - props.begin()) || !prop->placement().clue.empty()) {
      diagnostics.Error(name.where,
                        fmt::format("'{}' is not an ordinary prop that can be asked for here", name.text));
    } else if (&name == level.tutorial.data() &&
               !Contains(Grown(Room::kBounds, (kTutorialWidth - Room::kBounds.width) / 2, 0),
                         prop->Bounds())) {
      diagnostics.Error(name.where,
                        fmt::format("'{}' must lie in the middle {} units", name.text, kTutorialWidth));
    }
  }
}

void CheckSearch(const Level& level, const Stage& stage, Diagnostics& diagnostics) {
  const std::vector<PlacedProp>& props = stage.scene.props();
  int ordinary = 0;
  for (size_t i = 0; i < props.size(); ++i) {
    const Placement& placement = props[i].placement();
    if (stage.IsTarget(i)) {
      // Counts the fair props that are not clues. A clue that is not fair is an error below, while
      // an ordinary prop that is not fair just cannot be asked for.
      ordinary += placement.clue.empty();
      const Text& name = props[i].prop().name;
      if (CountCharacters(name.en) > kMostNameLetters || CountCharacters(name.zh) > kMostNameHanzi) {
        diagnostics.Error(placement.where, fmt::format("the name '{}' / '{}' ({}) does not fit a slot",
                                                       name.en, name.zh, name.where.ToString()));
      }
    } else if (!placement.clue.empty()) {
      diagnostics.Error(placement.where,
                        fmt::format("this clue's '{}' is {}", placement.prop, Describe(stage.verdicts[i])));
    }
  }
  // This count includes the clues, unlike the ordinary one. With 26 props, 17 fair and 5 of those
  // clues, the first test passes but 12 ordinary props remain, too few for a level with 14
  // targets.
  const int askable = CountFair(stage.verdicts);
  if (props.size() < kFewestProps || askable < kFewestAskable) {
    diagnostics.Error(level.id.where,
                      fmt::format("this level has {} props, of which {} can be asked for; it needs {} and {}",
                                  props.size(), askable, kFewestProps, kFewestAskable));
  } else if (ordinary < level.targets.value_or(0)) {
    diagnostics.Error(level.id.where,
                      fmt::format("only {} props are left to ask for once the clues are found", ordinary));
  }
  CheckTutorial(level, stage, diagnostics);
}

}  // namespace

std::optional<Stage> Stage::Set(const Level& level, CaseArt& art, Diagnostics& diagnostics) {
  const Scene* furnished = art.FindRoom(level.room);
  if (!furnished) return std::nullopt;
  const Room& room = furnished->room();
  // The scene from FindRoom is shared by all levels in that room, so the level gets a new one
  // instead of changing it.
  const Scene scene = art.Furnish(room, PlacementsOf(level, room, diagnostics));

  if (level.kind == LevelKind::Jigsaw) {
    const Box window = level.window.value_or(Room::Window(kJigsawWidth, kJigsawHeight, {room.focus, 0}));
    // The verdicts stay empty, so IsTarget must not be called on a jigsaw's stage.
    return Stage{scene, window, kJigsawWidth, kJigsawHeight};
  }
  if (level.kind == LevelKind::Differences) {
    const Box window = level.window ? *level.window : BusiestWindow(scene);
    Stage stage{scene, window, kDifferencesWidth, kDifferencesHeight,
                SurveyDifferences(scene, window, kDifferencesWidth)};
    // The search for a window aims at 12 differences, but 8 are enough to pass, whether the window
    // was found or given by the level.
    if (const int count = CountFair(stage.verdicts); count < kFewestDifferences) {
      diagnostics.Error(level.id.where, fmt::format("the window holds {} differences; it needs {}", count,
                                                    kFewestDifferences));
    }
    return stage;
  }
  Stage stage{scene, Room::kBounds, Room::kBounds.width, Room::kBounds.height, SurveyHiddenObjects(scene)};
  CheckSearch(level, stage, diagnostics);
  return stage;
}

}  // namespace bake
