/*
 * Shows a swinging hand or a tip and fades it out after two seconds or at a press. Each showing
 * starts afresh in OnShow.
 */
#include "cases/hub/tutorials/NavigationTutorial.h"

#include "platform/ui/Input.h"

REGISTER_TYPE(NavigationTutorial);

namespace {

constexpr float kStay = 2;
constexpr float kPress = -0.1f;

}  // namespace

void NavigationTutorial::OnShow() {
  _enableTime = 0;
  // OnHide may have killed the last swing midway, which would leave the content at an odd scale.
  content->SetScale(1);
  _arrowSequence = Swing(Scale, *content, Vec2(kPress));
  FadeIn();
  Switch();
}

void NavigationTutorial::Switch(bool switchBool, bool isGuid) {
  _switch = switchBool;
  _isGuid = isGuid;
  Switch();
}

// Shows one image at a time: the first arrow for true and true, the second for true and false, and
// the tip whenever `_switch` is false.
void NavigationTutorial::Switch() {
  ivArrow.at(0)->node().SetActive(_switch && _isGuid);
  ivArrow.at(1)->node().SetActive(_switch && !_isGuid);
  ivTip->node().SetActive(!_switch);
}

void NavigationTutorial::OnUpdate(float seconds) {
  _enableTime += seconds;
  if (_enableTime > kStay || app().input().pressed()) PlayExitAnim();
}

void NavigationTutorial::PlayExitAnim() {
  if (canvasGroup->alpha() < 1) return;
  Play(whileShown(), Fade(*canvasGroup, kFade).To(0)).Then([this] { node().SetActive(false); });
}
