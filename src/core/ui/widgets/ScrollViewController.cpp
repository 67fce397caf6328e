/*
 * Moves a scroll view's content directly, without animation.
 */
#include "core/ui/widgets/ScrollViewController.h"

REGISTER_TYPE(ScrollViewController);

void ScrollViewController::SnapToY(const Node& target) {
  // Both points are taken in the viewport's space. With the content at 0 and the target at -300,
  // the offset is 300.
  const Vec2 offset =
      viewport->WorldToLocal(content->worldPosition()) - viewport->WorldToLocal(target.worldPosition());
  content->SetAnchoredPosition({content->anchoredPosition().x, offset.y});
}

void ScrollViewController::SnapToPosition(Vec2 position) {
  content->SetAnchoredPosition(position);
  // Otherwise leftover scrolling speed could carry the content away from the new position.
  scrollRect->StopMovement();
}
