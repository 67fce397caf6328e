/*
 * Bobs the arrow, fades in, and runs `exitAction` after 6 seconds unless PlayExitAnim stops the
 * countdown first.
 */
#include "games/levels/lost/LostTutorial.h"

REGISTER_TYPE(LostTutorial);

namespace {

constexpr float kBob = 20;

}  // namespace

void LostTutorial::OnCreate() {
  Swing(MoveY, *ivArrow, Vec2(kBob));
  FadeIn();
  // Reads `exitAction` only when time is up, so it can be set after creation.
  _countdown = After(this, cdTime, [this] { Invoke(exitAction); });
}

void LostTutorial::UpdatePosition(Vec2 tipPos, Vec2 ballPos) {
  content->SetAnchoredPosition(tipPos);
  ivHand->SetAnchoredPosition(ballPos);
}

void LostTutorial::PlayExitAnim() {
  _countdown.Stop();
  FadeOutAndDestroy();
}
