#include "core/ui/BaseUIPanel.h"

#include "core/analytics/BuriedPointHelper.h"
#include "platform/online/Analytics.h"
#include "platform/online/Online.h"

namespace {

constexpr float kFadeOut = 0.3f;

}  // namespace

void BaseUIPanel::OnPush() {
  _canvasGroup = &GetOrAddComponent<CanvasGroup>();
  _canvasGroup->blocksRaycasts = true;
  online().pages->PageBegin(config->tag);
  BuriedPointHelper::Instance()->AllPage("进入" + config->tag);
  Init();
}

void BaseUIPanel::OnPushNext() {
  if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
  online().pages->PageEnd(config->tag);
}

void BaseUIPanel::OnPopNext() {
  if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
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
