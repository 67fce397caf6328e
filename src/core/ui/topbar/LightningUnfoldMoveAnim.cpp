/*
 * Pays a reward share by share as icons reach the top bar's counter. Play borrows the counter,
 * blocks touches and launches the icons; each arrival calls Land, and the end of the last icon
 * calls Complete, which puts everything back. Complete can also come early and then lands the rest
 * itself. The number in flight keeps a share from being paid twice.
 */
#include "core/ui/topbar/LightningUnfoldMoveAnim.h"

#include <iterator>

#include "core/GlobalConstant.h"
#include "core/ResManager.h"
#include "core/player/PlayerManager.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/topbar/IconMoveAnim.h"
#include "core/ui/topbar/TopBar.h"
#include "platform/scene/Scene.h"

REGISTER_TYPE(LightningUnfoldMoveAnim);

namespace {

constexpr Vec2 kOffsets[] = {{-56, 94}, {59, 66},   {95, 21},    {91, -23}, {70, -98},
                             {8, -94},  {-57, -89}, {-100, -66}, {-71, 11}, {-122, 11}};
constexpr int kIcons = std::size(kOffsets);
constexpr float kStagger = 0.16f;

}  // namespace

void LightningUnfoldMoveAnim::Play(Action onComplete) {
  // Ends a run that is still going, so that its counter is back in place before it is borrowed
  // again.
  Complete();
  _playing = true;
  _iconsInFlight = kIcons;
  UIPanelManager::Instance()->SetBlockRaycasts(false);
  const Vec2 target = BorrowCounter();
  // Complete itself does not call onComplete; that happens only here, when the last icon has
  // finished.
  const Action end = [this, onComplete] {
    Complete();
    Invoke(onComplete);
  };
  // The last icon waits 9 * 0.16 = 1.44 and ends 0.3 + 1.44 + 0.54 + 0.2 = 2.48 after Play, later
  // than the others, so it alone carries the end action.
  for (int i = 0; i < kIcons; ++i) {
    ResManager::Instantiate<IconUnfoldMoveAnim>(GlobalConstant::LIGHTNING_UNFOLD_MOVE_ANIM, *content)
        .Play(
            kOffsets[i], target, static_cast<float>(i) * kStagger, [this] { Land(); },
            i == kIcons - 1 ? end : Action());
  }
}

void LightningUnfoldMoveAnim::Complete() {
  // Clearing the flag first makes a second call do nothing.
  if (!std::exchange(_playing, false)) return;
  while (_iconsInFlight > 0) Land();
  // The counter must leave `content` before its children are destroyed, or it would go with the
  // icons.
  ReturnCounter();
  content->DestroyChildren();
  UIPanelManager::Instance()->SetBlockRaycasts(true);
}

void LightningUnfoldMoveAnim::Land() {
  // An icon that arrives when all shares are paid adds nothing.
  if (_iconsInFlight == 0) return;
  --_iconsInFlight;
  PlayerManager::Instance()->AddLightning(GlobalConstant::AdRewardedLightning / kIcons, true);
}

Vec2 LightningUnfoldMoveAnim::BorrowCounter() {
  const auto counters = app().scene().FindTagged(TopLightning::kTag);
  // With no counter in the scene the icons fly to `content` itself, and there is nothing to
  // return.
  if (counters.empty()) return content->worldPosition();
  _counter = counters.back();
  // Its place is noted before SetParent changes it.
  _counterParent = _counter->parent();
  _counterIndex = _counter->siblingIndex();
  _counterPlacement = _counter->placement();
  _counter->SetParent(*content);
  _counter->MoveToBack();
  // Read after the move, so that the icons aim at where the counter now is.
  return _counter->GetComponent<TopLightning>()->Icon().node().worldPosition();
}

void LightningUnfoldMoveAnim::ReturnCounter() {
  const Ref<Node> counter = std::exchange(_counter, nullptr);
  if (!counter || !_counterParent) return;
  // The parent comes first, because the sibling index counts among its children.
  counter->SetParent(*_counterParent);
  counter->SetSiblingIndex(_counterIndex);
  counter->SetPlacement(_counterPlacement);
}
