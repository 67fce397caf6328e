/*
 * Switches a cell between dusty and brushed; the status changes at once, while the dust takes 0.15
 * seconds to fade.
 */
#include "games/mini/follow_tips/FollowTipsFindClueItem.h"

REGISTER_TYPE(FollowTipsFindClueItem);

void FollowTipsFindClueItem::Show(FindItemStatus status, Ref<Sprite> picture) {
  constexpr float kBrush = 0.15f;
  _status = status;
  image->SetSprite(std::move(picture));
  _brushing = Play(this, Fade(*dust, kBrush).To(0));
}

void FollowTipsFindClueItem::Clear() {
  _status = FindItemStatus::normal;
  image->SetSprite(nullptr);
  // A fade still running would wipe away the dust restored below.
  _brushing.Kill();
  dust->SetAlpha(1);
}
