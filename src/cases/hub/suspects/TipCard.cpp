/*
 * Opens the tip on a press, then each update either moves it with the card or hides it once the
 * input is released.
 */
#include "cases/hub/suspects/TipCard.h"

#include <algorithm>

#include "core/ui/UIPanelManager.h"
#include "platform/scene/App.h"
#include "platform/ui/Input.h"

namespace {

constexpr float kScreenMargin = 12;

}  // namespace

void TipCard::OnPointerDown(const PointerEvent&) { tipContent->SetActive(true); }

void TipCard::OnUpdate(float) {
  if (!tipContent->active()) return;
  if (app().input().held()) return FollowCard();
  HideTip();
}

void TipCard::FollowCard() {
  const float x = node().worldPosition().x;
  tipContent->SetWorldPosition({x, tipContent->worldPosition().y});
  // With a screen 1080 wide and a bubble of 400, reach is 340 - 12 = 328, so the bubble's centre
  // stays within -328 to 328.
  const float reach = (UIPanelManager::Instance()->SizeDelta.x - bubble->size().x) / 2 - kScreenMargin;
  bubble->SetWorldPosition({std::clamp(x, -reach, reach), bubble->worldPosition().y});
}
