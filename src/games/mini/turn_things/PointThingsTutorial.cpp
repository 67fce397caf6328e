/*
 * Fades in a bobbing arrow behind its siblings and lets presses through, so the player can still
 * drag and click the things in the pile.
 */
#include "games/mini/turn_things/PointThingsTutorial.h"

REGISTER_TYPE(PointThingsTutorial);

namespace {

constexpr float kFadeIn = 0.6f;
constexpr float kBob = 20;

}  // namespace

void PointThingsTutorial::OnCreate() { Swing(MoveY, ivArrow->node(), Vec2(kBob)); }

void PointThingsTutorial::OnShow() {
  node().MoveToBack();
  canvasGroup->blocksRaycasts = false;
  Play(whileShown(), Fade(*canvasGroup, kFadeIn).From(0).To(1));
}

void PointThingsTutorial::StartCountdown() {
  After(this, cdTime, [this] { PlayExitAnim(); });
}
