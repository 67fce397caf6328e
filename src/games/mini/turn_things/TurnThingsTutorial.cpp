/*
 * Repeats a faded stroke of the arrow while shown, until PlayExitAnim fades it out and deactivates
 * the node.
 */
#include "games/mini/turn_things/TurnThingsTutorial.h"

REGISTER_TYPE(TurnThingsTutorial);

namespace {

constexpr float kFadeIn = 0.25f;
constexpr float kStroke = 1.6f;
constexpr float kFadeOut = 0.5f;
constexpr float kExit = 0.45f;

}  // namespace

void TurnThingsTutorial::OnCreate() {
  _defaultLocation = ivArrow->node().anchoredPosition();
  _target = targetLocation->localPosition() - ivArrow->node().localPosition();
}

void TurnThingsTutorial::OnShow() {
  // The last exit may have cut a stroke short, so opacity and place are both reset.
  canvasGroup->SetAlpha(0);
  ivArrow->node().SetAnchoredPosition(_defaultLocation);
  _arrowSequence = Sequence(whileShown())
                       .Append(Fade(*canvasGroup, kFadeIn).To(1))
                       .Append(Move(ivArrow->node(), kStroke).To(_target))
                       .Append(Fade(*canvasGroup, kFadeOut).To(0))
                       .Eased(Ease::Linear)
                       .Loop();
}

void TurnThingsTutorial::PlayExitAnim() {
  // Drags ask for the exit at every step; without this, each would restart the fade.
  if (_exit.playing()) return;
  // The loop fades the same group and would work against the exit.
  _arrowSequence.Kill();
  _exit = Play(this, Fade(*canvasGroup, kExit).To(0)).Then([this] { node().SetActive(false); });
}
