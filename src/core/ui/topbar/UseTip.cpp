/*
 * Floats a label such as "-5" upwards while it fades, then runs the caller's action and, only
 * after that, destroys the node.
 */
#include "core/ui/topbar/UseTip.h"

REGISTER_TYPE(UseTip);

void UseTip::Play(int value, Action animCompleteAction) {
  constexpr float kRise = 120;
  constexpr float kFloat = 1.25f;
  tvText->SetText(fmt::format("-{}", value));
  Sequence(this)
      .Append(MoveLocalY(node(), kFloat).By(kRise))
      .Join(Fade(*canvasGroup, kFloat).To(0))
      .Then(std::move(animCompleteAction))
      .Then([this] { node().Destroy(); });
}
