/*
 * Fades a confirm button in, and runs the given action once when it is tapped.
 */
#include "core/ui/cover/UIElement_ConfirmContent.h"

#include "core/analytics/BuriedPointHelper.h"

REGISTER_TYPE(UIElement_ConfirmContent);

namespace {

constexpr float kFade = 0.5f;

}  // namespace

void UIElement_ConfirmContent::OnCreate() {
  _canvasGroup = &GetOrAddComponent<CanvasGroup>();
  _canvasGroup->SetAlpha(0);
  _canvasGroup->blocksRaycasts = false;
}

void UIElement_ConfirmContent::Show(Action confirmAction) {
  SetOffered(true);
  // Drops the action of an earlier offer, which a tap would otherwise run as well.
  btConfirm->onClick.Clear();
  btConfirm->onClick.Connect(this, [this, confirmAction = std::move(confirmAction)] {
    BuriedPointHelper::Instance()->AllButtonClick("过渡页点击调查");
    // Touches are refused before the action runs, so a second tap during the fade does nothing.
    SetOffered(false);
    Invoke(confirmAction);
  });
}

void UIElement_ConfirmContent::SetOffered(bool offered) {
  Play(this, Fade(*_canvasGroup, kFade).To(offered ? 1 : 0));
  _canvasGroup->blocksRaycasts = offered;
}
