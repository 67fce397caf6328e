/*
 * Offers to quit or to write an email; neither button calls Leave, so the dialog stays open.
 */
#include "core/ui/dialogs/UIPanel_VersionTip.h"

#include "core/UrlHelper.h"
#include "core/analytics/BuriedPointHelper.h"

REGISTER_TYPE(UIPanel_VersionTip);

void UIPanel_VersionTip::Init() {
  Enter();
  OnReportedClick(this, *btExit, "版本提示页面点击退出", [] { app().Quit(); });
  OnReportedClick(this, *btEmail, "版本提示页面点击联系我们", UrlHelper::Email);
}
