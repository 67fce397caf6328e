/*
 * Agreeing leaves with true, and refusing quits the app. Taps on links in the description arrive
 * in OpenLink by their id.
 */
#include "core/ui/dialogs/UIPanel_Privacy.h"

#include "core/UrlHelper.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/widgets/TextLinkClick.h"

REGISTER_TYPE(UIPanel_Privacy);

namespace {

// The ids must match the links in the text exactly; another id is neither reported nor opened.
void OpenLink(const std::string& id) {
  if (id == "terms") {
    BuriedPointHelper::Instance()->AllButtonClick("隐私弹框页面点击服务条款");
    UrlHelper::Terms();
  } else if (id == "privacy") {
    BuriedPointHelper::Instance()->AllButtonClick("隐私弹框页面点击隐私政策");
    UrlHelper::Privacy();
  }
}

}  // namespace

void UIPanel_Privacy::Init() {
  constexpr float kDelay = 0.2f;
  Enter(kDelay);
  OnReportedClick(this, *btYes, "隐私弹框页面点击同意", [this] { Leave({true}); });
  OnReportedClick(this, *btNo, "隐私弹框页面点击不同意", [] { app().Quit(); });
  tvDesc->node().AddComponent<TextLinkClick>().onClick.Connect(this, OpenLink);
}
