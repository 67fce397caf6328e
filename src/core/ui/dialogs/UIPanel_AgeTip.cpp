/*
 * Reports the click on the close button and then leaves the dialog.
 */
#include "core/ui/dialogs/UIPanel_AgeTip.h"

#include "core/analytics/BuriedPointHelper.h"

REGISTER_TYPE(UIPanel_AgeTip);

void UIPanel_AgeTip::Init() {
  Enter();
  btClose->onClick.Connect(this, [this] { ClickClose(); });
}

void UIPanel_AgeTip::ClickClose() {
  BuriedPointHelper::Instance()->AllButtonClick("适龄提示点击关闭");
  Leave();
}
