/*
 * Fills the shelf of cases when the panel is set up and refreshes its tiles in `OnPopNext`. A
 * player without stored progress is sent straight into the first case, which the shelf loads and
 * then passes to `PushCaseHome`.
 */
#include "cases/home/UIPanel_Home.h"

#include "core/GlobalConstant.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/player/PlayerManager.h"
#include "core/ui/UIPanelHelper.h"
#include "services/ads/ConsentManager.h"
#include "services/house_ads/kit/InternalAdManager.h"

REGISTER_TYPE(UIPanel_Home);

void UIPanel_Home::Init() {
  btTest->node().SetActive(GlobalConstant::TEST_MODE());
  btTest->onClick.Connect(this, [] { UIPanelManager::Instance()->Push(UIPanelName::Test); });
  PlayerManager::Instance()->UpdateLanguageAssetBundle();
  uiElementCaseList->SetData(caseList);
  TakeNewPlayerIntoFirstCase();
  ConsentManager::Instance()->InitManager();
  Sablecrest::InternalAd::InternalAdManager::Instance().Init();
}

void UIPanel_Home::OnPopNext() {
  BaseUIPanel::OnPopNext();
  UIElement_CaseList::UpdateData();
}

// Both stored lists must be empty. A single entry in either, a passed level or a completed
// dialogue of the first case, keeps the player on the shelf. `at(0)` throws when the icon list is
// empty.
void UIPanel_Home::TakeNewPlayerIntoFirstCase() {
  const CaseList::Icon& first = caseList->iconList.at(0);
  if (!PrefsUtil::GetStringList(PrefsKeys::PassLevel).empty() ||
      !PrefsUtil::GetStringList(PrefsKeys::CaseDialogueComplete(first.Id())).empty()) {
    return;
  }
  uiElementCaseList->CreatAndSetCaseItem(first.caseName, [](Ref<CaseConfig> config) {
    UIPanelHelper::Instance()->PushCaseHome(std::move(config), 0, /*inCaseByHand=*/true, /*isGuid=*/false);
  });
}
