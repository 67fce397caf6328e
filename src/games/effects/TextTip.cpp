/*
 * Moves a text in from one side while the background fades in, holds it, then sends it out on the
 * other side.
 */
#include "games/effects/TextTip.h"

#include "core/ui/UIPanelManager.h"

REGISTER_TYPE(TextTip);

namespace {

constexpr float kSlide = 0.48f;
constexpr float kHold = 0.6f;

}  // namespace

// completeAction runs before the node is destroyed, after 0.48 + 0.6 + 0.48 = 1.56 s.
void TextTip::Play(std::string text, Action completeAction) {
  tvText->SetText(std::move(text));
  const float offScreen = UIPanelManager::Instance()->SizeDelta.y;
  Sequence(this)
      .Append(Fade(*ivBg, kSlide).From(0).To(1))
      .Join(MoveX(tvText->node(), kSlide).From(offScreen).To(0))
      .Wait(kHold)
      .Append(Fade(*ivBg, kSlide).To(0))
      .Join(MoveX(tvText->node(), kSlide).To(-offScreen))
      .Then(std::move(completeAction))
      .Then([this] { node().Destroy(); });
}
