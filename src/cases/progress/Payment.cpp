/*
 * Runs a payment as a chain of effects. Play shuts out touch and launches the icons at intervals;
 * each calls spend with its share and makes the target pulse, and the last one goes on to ShowTip,
 * whose tip runs the purchase and lets touch in again. The callbacks hold copies, since the
 * Payment itself may be a temporary that is gone before they run.
 */
#include "cases/progress/Payment.h"

#include "core/ResManager.h"
#include "core/audio/FeedbackHelper.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/topbar/IconMoveAnim.h"
#include "core/ui/topbar/UseTip.h"
#include "platform/anim/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"

namespace {

constexpr float kIconInterval = 0.16f;
// Down and up take 0.16 seconds together, the same as the gap between icons.
constexpr float kPulse = 0.08f;
constexpr float kPulseScale = 0.9f;
constexpr float kTargetFade = 1.25f;

/// Builds an effect over a node, whatever layout that node is in.
template <class Effect>
Effect& CreateAt(const char* path, const Node& place) {
  auto& effect = ResManager::Instantiate<Effect>(path, *place.parent());
  effect.node().template GetOrAddComponent<IgnoreLayout>();
  effect.node().SetWorldPosition(place.WorldBounds().center());
  return effect;
}

void Pulse(const Ref<Node>& target) {
  Sequence(target).Append(Scale(*target, kPulse).To(kPulseScale)).Append(Scale(*target, kPulse).To(1));
}

void ShowTip(const Owner& owner, const Payment& payment) {
  CreateAt<UseTip>(payment.tipTemplate, *payment.target)
      .Play(payment.amount, [owner, then = payment.onComplete] {
        // Guarded, so that a fault in what was bought can't leave the whole game deaf.
        app().Guard(Owned(owner, then));
        UIPanelManager::Instance()->SetBlockRaycasts(true);
      });
  if (payment.fadeTarget) {
    Play(payment.target, Fade(payment.target->GetOrAddComponent<CanvasGroup>(), kTargetFade).To(0));
  }
}

}  // namespace

void Payment::Play(Owner owner) const {
  FeedbackHelper::UseLightning();
  UIPanelManager::Instance()->SetBlockRaycasts(false);
  // There must be at least one icon, because only the last one leads to the tip that lets touch in
  // again.
  for (int i = 0; i < iconCount; ++i) {
    const bool last = i == iconCount - 1;
    // 25 over 10 icons makes nine shares of 2 and a last one of 7, so the shares add up to the
    // price.
    const int share = amount / iconCount + (last ? amount % iconCount : 0);
    auto& icon = CreateAt<IconMoveAnim>(iconTemplate, *source);
    icon.node().name = std::to_string(i);
    icon.Play(
        target->WorldBounds().center(), static_cast<float>(i) * kIconInterval,
        Owned(owner, [spend = spend, share] { spend(share); }), [target = target] { Pulse(target); },
        last ? Action([owner, payment = *this] { ShowTip(owner, payment); }) : Action());
  }
}
