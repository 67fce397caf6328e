/*
 * Stops its image from taking raycasts, then reports the click with its index.
 */
#include "games/effects/TargetItem.h"

REGISTER_TYPE(TargetItem);

void TargetItem::OnPointerClick(const PointerEvent&) {
  if (auto* image = node().GetComponent<Image>()) image->raycastTarget = false;
  onItemClick.Emit(index);
}
