/*
 * Turns nodes into touches: each method asks the rig for a point where the node can be touched
 * now, and acts there or gives up after a pause. That pause keeps game time moving when a caller
 * tries again and again.
 */
#include "rig/game/Hands.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ScrollView.h"

namespace {

constexpr int kMostScrolls = 12;
/// A drag must go further than this to count as one.
constexpr float kDetour = 30;

}  // namespace

bool Hands::GiveUp() {
  Pause();
  return false;
}

bool Hands::Tap(const Node* node) {
  const auto point = node ? rig.TouchPoint(*node) : std::nullopt;
  if (!point) return GiveUp();
  rig.Tap(*point);
  return true;
}

bool Hands::Tap(const Node& scope, std::string_view name) {
  for (const Node* node : rig.FindAll(name)) {
    if (node->IsWithin(scope) && rig.TouchPoint(*node)) return Tap(node);
  }
  return GiveUp();
}

bool Hands::ScrollAndTap(const Node& node) {
  const Ref<const Node> target = &node;
  const Ref<ScrollView> list = node.GetComponentInParents<ScrollView>();
  for (int scroll = 0; scroll < kMostScrolls && target && list && !rig.TouchPoint(*target); ++scroll) {
    const Rect view = list->viewport().WorldBounds();
    const float reach = view.size().y * 0.4f;
    const float distance = std::clamp(view.center().y - target->WorldBounds().center().y, -reach, reach);
    // Near the middle of the list, scrolling no longer helps; the tap below decides.
    if (std::abs(distance) < kDetour) break;
    rig.Drag(view.center(), view.center() + Vec2(0, distance));
  }
  return Tap(target.get());
}

bool Hands::Drag(const Node& node, Vec2 by) {
  const auto grip = rig.TouchPoint(node);
  if (!grip) return GiveUp();
  rig.Press(*grip);
  // The detour makes the pointer travel even when `by` is zero, as for fragments that only need
  // putting down again.
  rig.MoveTo(*grip + Vec2(0, kDetour));
  rig.MoveTo(*grip + by * 0.5f);
  rig.MoveTo(*grip + by);
  rig.Release(*grip + by);
  return true;
}
