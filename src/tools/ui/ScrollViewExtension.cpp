/*
 * Turns the gap between two centres, both measured in the viewport's local space, into a scroll
 * position that the caller has to apply.
 */
#include "tools/ui/ScrollViewExtension.h"

#include <algorithm>

namespace Sablecrest::ScrollViewExtension {

Vec2 CenterPoint(const ScrollView& scrollRect, const Node& target) {
  const Node& viewport = scrollRect.viewport();
  const Vec2 offset =
      viewport.WorldToLocal(ClearPivotOffset(viewport)) - viewport.WorldToLocal(ClearPivotOffset(target));
  const Vec2 range = scrollRect.content->size() - viewport.size();
  Vec2 position = scrollRect.normalizedPosition();
  for (const int axis : {0, 1}) {
    // A target 100 to the right over a range of 400 adds 0.25. Content that fits has no range to
    // divide by.
    if (range[axis] > 0) position[axis] -= offset[axis] / range[axis];
    position[axis] = std::clamp(position[axis], 0.f, 1.f);
  }
  return position;
}

Vec2 ClearPivotOffset(const Node& rect) {
  return rect.parent()->ToWorld().Point(rect.localPosition() + rect.rect().center());
}

}  // namespace Sablecrest::ScrollViewExtension
