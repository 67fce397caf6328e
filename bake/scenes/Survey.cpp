/*
 * Decides which props of a scene can serve as targets. Both surveys first judge a prop by itself,
 * where the first test that fails names the verdict, and then let RejectCrowded compare the props
 * that are still fair. Verdicts stand at the same indices as the scene's props, and RejectCrowded
 * depends on that.
 */
#include "bake/scenes/Survey.h"

namespace bake {
namespace {

/// The games reach further around a target with a short side.
constexpr double kShortSide = 100;
constexpr double kReach = 60;

constexpr double kMostCoveredObject = 0.4;
/// Taking away more than this would leave what stands on a difference floating.
constexpr double kMostCoveredDifference = 0.15;
/// Room units that a hidden object may lose at the picture's edge.
constexpr double kEdgeTolerance = 6;

// The reach is converted back to room units. At a scale of 2, a side of 40 shows as 80, which is
// under 100, so it reaches 60 / 2 = 30 further; a side of 50 shows as 100 and gets nothing.
Box TouchBox(const PlacedProp& prop, double unitsPerRoomUnit) {
  const Box box = prop.BoundsWithShadow();
  const auto reach = [&](double side) {
    return side * unitsPerRoomUnit < kShortSide ? kReach / unitsPerRoomUnit : 0;
  };
  return Grown(box, reach(box.width), reach(box.height));
}

/// From the top down, turns down each target on which every touch would go to a target above it.
void RejectCrowded(const Scene& scene, double unitsPerRoomUnit, std::vector<Verdict>& verdicts) {
  // Holds the touch boxes of accepted targets, so decor and rejected props block nothing below
  // them.
  std::vector<Box> above;
  // Later props are drawn on top, hence the walk from the end; testing before decrementing lets
  // the unsigned index stop after 0.
  for (size_t i = verdicts.size(); i-- > 0;) {
    if (verdicts[i] != Verdict::Fair) continue;
    const auto isFree = [&](Point point) {
      return std::ranges::none_of(above, [point](const Box& box) { return Contains(box, point); });
    };
    // One sample point outside the boxes above is enough to keep a target.
    if (std::ranges::any_of(scene.props()[i].Samples(), isFree)) {
      above.push_back(TouchBox(scene.props()[i], unitsPerRoomUnit));
    } else {
      verdicts[i] = Verdict::Crowded;
    }
  }
}

// The prop is told from the others by its address, so `placed` must refer to an element of
// scene.props(); a copy would count as its own twin. Sharing a name in either language is enough.
bool HasTwin(const Scene& scene, const PlacedProp& placed) {
  const Text& name = placed.prop().name;
  return scene.room().Shows(placed.prop().id) ||
         std::ranges::any_of(scene.props(), [&](const PlacedProp& other) {
           return &other != &placed && (other.prop().name.en == name.en || other.prop().name.zh == name.zh);
         });
}

}  // namespace

std::string_view Describe(Verdict verdict) {
  switch (verdict) {
    case Verdict::Fair:
      return "fair";
    case Verdict::Decor:
      return "decor";
    case Verdict::Twin:
      return "not the only one of its name";
    case Verdict::Outside:
      return "cut by the edge";
    case Verdict::Covered:
      return "covered";
    case Verdict::Crowded:
      return "under a later touch box";
  }
  return {};
}

std::vector<Verdict> SurveyHiddenObjects(const Scene& scene) {
  const auto judge = [&](size_t i) {
    const PlacedProp& prop = scene.props()[i];
    if (prop.placement().decor) return Verdict::Decor;
    if (HasTwin(scene, prop)) return Verdict::Twin;
    // The shadow is left out here and may fall outside the room, unlike in SurveyDifferences,
    // where it has to fit the window too.
    if (!Contains(Grown(Room::kBounds, kEdgeTolerance, kEdgeTolerance), prop.Bounds()))
      return Verdict::Outside;
    // Exactly 0.4 is still fair.
    return scene.Covered(i) > kMostCoveredObject ? Verdict::Covered : Verdict::Fair;
  };
  std::vector<Verdict> verdicts;
  for (size_t i = 0; i < scene.props().size(); ++i) verdicts.push_back(judge(i));
  RejectCrowded(scene, 1, verdicts);
  return verdicts;
}

std::vector<Verdict> SurveyDifferences(const Scene& scene, const Box& window, double shownWidth) {
  const auto judge = [&](size_t i) {
    const PlacedProp& prop = scene.props()[i];
    if (prop.placement().decor) return Verdict::Decor;
    if (!Contains(window, prop.BoundsWithShadow())) return Verdict::Outside;
    return scene.Covered(i) > kMostCoveredDifference ? Verdict::Covered : Verdict::Fair;
  };
  std::vector<Verdict> verdicts;
  for (size_t i = 0; i < scene.props().size(); ++i) verdicts.push_back(judge(i));
  // A window 400 room units wide that is shown 800 wide gives a scale of 2, so touch boxes reach
  // half as far in room units as at a scale of 1.
  RejectCrowded(scene, shownWidth / window.width, verdicts);
  return verdicts;
}

int CountFair(const std::vector<Verdict>& verdicts) {
  return static_cast<int>(std::ranges::count(verdicts, Verdict::Fair));
}

}  // namespace bake
