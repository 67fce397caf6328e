#include "core/ui/BaseUIPanel.h"

#include "core/analytics/BuriedPointHelper.h"
#include "platform/online/Analytics.h"
#include "platform/online/Online.h"

namespace {

constexpr float kFadeOut = 0.3f;

}  // namespace

void BaseUIPanel::OnPush() {
  _canvasGroup = &GetOrAddComponent<CanvasGroup>();
  // A panel may open another from `SetArguments`, before it is pushed itself: it then starts covered, and
  // its page begins only when it is uncovered.
  _canvasGroup->blocksRaycasts = !_covered;
  if (!_covered) online().pages->PageBegin(config->tag);
  BuriedPointHelper::Instance()->AllPage("进入" + config->tag);
  Init();
}

void BaseUIPanel::OnPushNext() {
  _covered = true;
  if (!_canvasGroup) return;
  _canvasGroup->blocksRaycasts = false;
  online().pages->PageEnd(config->tag);
}

void BaseUIPanel::OnPopNext() {
  _covered = false;
  if (!_canvasGroup) return;
  _canvasGroup->blocksRaycasts = true;
  online().pages->PageBegin(config->tag);
}

void BaseUIPanel::OnPop() {
  if (_canvasGroup) {
    // It still swallows touches while it fades, but a second tap on its close button must not pop the next
    // panel.
    _canvasGroup->interactable = false;
    Play(this, Fade(*_canvasGroup, kFadeOut).To(0));
  }
  online().pages->PageEnd(config->tag);
}
