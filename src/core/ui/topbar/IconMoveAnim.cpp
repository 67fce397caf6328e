/*
 * Builds the timed sequences of the flying icons. Each Play supplies its own lead-in and hands it
 * to Fly, which adds the common ending.
 */
#include "core/ui/topbar/IconMoveAnim.h"

REGISTER_TYPE(IconMoveAnim);
REGISTER_TYPE(IconUnfoldMoveAnim);

namespace {

constexpr float kUnfold = 0.3f;
constexpr float kFlight = 0.54f;
constexpr float kFade = 0.2f;

}  // namespace

// The move action runs on arrival, before the fade. The end action runs after the fade, and the
// node is destroyed last.
void FlyingIcon::Fly(Sequence sequence, Vec2 targetPosition, Action moveCompleteAction,
                     Action animCompleteAction) {
  sequence.Call([this] { image->SetAlpha(1); })
      .Append(MoveWorld(node(), kFlight).To(targetPosition))
      .Call(std::move(moveCompleteAction))
      .Append(Fade(*image, kFade).To(0))
      .Then(std::move(animCompleteAction))
      .Then([this] { node().Destroy(); });
}

void IconMoveAnim::Play(Vec2 targetPosition, float delayDuration, Action startMoveAction,
                        Action moveCompleteAction, Action animCompleteAction) {
  // Unseen during the wait; the first step of Fly shows it.
  image->SetAlpha(0);
  Fly(Sequence(this).Wait(delayDuration).Call(std::move(startMoveAction)), targetPosition,
      std::move(moveCompleteAction), std::move(animCompleteAction));
}

void IconUnfoldMoveAnim::Play(Vec2 unfoldPosition, Vec2 targetPosition, float delayDuration,
                              Action moveCompleteAction, Action animCompleteAction) {
  // The delay counts from the end of the spreading: with 0.16 the flight starts 0.3 + 0.16 = 0.46
  // after Play.
  Fly(Sequence(this).Append(Move(node(), kUnfold).To(unfoldPosition)).Wait(delayDuration), targetPosition,
      std::move(moveCompleteAction), std::move(animCompleteAction));
}
