/*
 * Opens the failure dialog and closes it at the continue button, after reporting the click.
 */
#include "cases/hub/suspects/UIPanel_ArrestFailed.h"

#include "core/analytics/BuriedPointHelper.h"

REGISTER_TYPE(UIPanel_ArrestFailed);

void UIPanel_ArrestFailed::Init() {
  Enter();
  btContinue->onClick.Connect(this, [this] { ClickContinue(); });
}

void UIPanel_ArrestFailed::ClickContinue() {
  BuriedPointHelper::Instance()->AllButtonClick("逮捕失败点击继续");
  Leave();
}
