/*
 * Continue leaves the dialog. Where the hub uses the tab scheme, it first sends the event that
 * turns to the crime scene tab.
 */
#include "core/ui/dialogs/UIPanel_StarNotEnough.h"

#include "cases/hub/HubNavigation.h"
#include "core/EventHelper.h"
#include "core/RemoteConfigManager.h"
#include "core/analytics/BuriedPointHelper.h"

REGISTER_TYPE(UIPanel_StarNotEnough);

void UIPanel_StarNotEnough::Init() {
  Enter();
  OnReportedClick(this, *btContinue, "星星不足页面点击继续", [this] {
    if (RemoteConfigManager::Instance()->NavigationScheme == HubScheme::kTab) {
      EventHelper::Instance()->SendCaseHomeChangeTab({HubTab::kCrimeScene});
    }
    Leave();
  });
}
