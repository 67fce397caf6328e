/*
 * Opens a case: puts the managers on the panel's node, reads the tutorial flags, builds the pages
 * and picks one way in, which is a due dialogue, the navigation tutorial, the navigation panel or
 * the analyse tab. `OnPopNext` makes a similar choice when the player comes back, with the flags
 * read afresh. The tutorials share one overlay layer, and their flags in the store keep them from
 * being shown again.
 */
#include "cases/hub/UIPanel_CaseHome.h"

#include <array>

#include "cases/hub/CardActions.h"
#include "cases/hub/HubNavigation.h"
#include "cases/progress/CaseClueManager.h"
#include "cases/progress/CaseDialogueManager.h"
#include "cases/progress/CaseManager.h"
#include "core/GlobalConstant.h"
#include "core/ResManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/analytics/FirstTime.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/cover/PanelSwitcher.h"

REGISTER_TYPE(UIPanel_CaseHome);

namespace {

constexpr double kPassTutorialDelay = 1;
constexpr double kPassTutorialStay = 10;
/// What analytics call the tabs.
constexpr std::array kTabNames{"案发现场", "鉴定", "分析", "嫌疑人"};

}  // namespace

void LeaveCaseHome(Owner owner) {
  const auto pop = [] { UIPanelManager::Instance()->Pop(); };
  PanelSwitcher::Instance()->SwitchIn(std::move(owner), pop, /*autoOut=*/true);
}

void UIPanel_CaseHome::SetArguments(const Args& arguments) {
  BaseUIPanel::SetArguments(arguments);
  caseConfig = arguments.at(0).As<CaseConfig>();
  caseIndex = arguments.at(1).Get<int>();
  const bool isCaseAnalyzeTutorial = arguments.at(2).Get<bool>();

  // The order matters: the managers need `caseConfig`, and `CheckTutorial` already asks
  // `CaseClueManager`, which `CreateManagers` adds.
  CreateManagers();
  CheckTutorial();
  BuildPages();
  CaseDialogueManager::Instance()->CheckAllDialogue();

  // Each of these four ways in opens the cover.
  if (CaseDialogueManager::Instance()->CheckDialogue()) return;
  // The navigation tutorial goes before the caller's wish: while it is still due, the panel does
  // not switch to the analyse tab even if the third argument is true.
  if (_isCaseNavigationTutorial) {
    PanelSwitcher::Instance()->SwitchOut(this, [this] { GeneratorCaseNavigationTutorial(); });
  } else if (!isCaseAnalyzeTutorial) {
    CaseManager::Instance()->PushCaseNavigation(false);
  } else {
    tabLayout->OnTab(HubTab::kAnalyze);
    PanelSwitcher::Instance()->SwitchOut();
  }
}

// All three components are added before the first `Init`, so none of them is absent while another
// sets itself up.
void UIPanel_CaseHome::CreateManagers() {
  auto& dialogues = node().AddComponent<CaseDialogueManager>();
  auto& clues = node().AddComponent<CaseClueManager>();
  auto& stars = node().AddComponent<CaseManager>();
  dialogues.Init(caseConfig, caseConfig->levelList);
  clues.Init(caseConfig);
  stars.Init(caseIndex, caseConfig, topLightningIcon, topStarIcon, lostCase);
}

void UIPanel_CaseHome::BuildPages() {
  uiElementCrimeScene->Init(caseConfig->levelList);
  uiElementIdentify->GetData();
  uiElementAnalyze->Init();
  uiElementSuspects->Init();
}

void UIPanel_CaseHome::Init() {
  SetCgBlocksRaycast(true);
  OnReportedClick(this, *btNavigation, "案件导航", [this] { ClickNavigation(); });
  OnReportedClick(this, *btBack, "案件首页返回", [this] { ClickBack(); });
  tabLayout->OnTabChangeListener.Connect(this, [this](int index) { OnTabChangeListener(index); });
}

void UIPanel_CaseHome::OnPopNext() {
  BaseUIPanel::OnPopNext();
  // A due dialogue takes over the return. The steps below, including the page refresh, are
  // skipped, and `OnDialoguePop` carries on once it closes.
  if (CaseDialogueManager::Instance()->CheckDialogue(Owned(this, [this] { OnDialoguePop(); }))) return;

  CheckTutorial();
  if (_isCaseNavigationTutorial) GeneratorCaseNavigationTutorial();
  if (_isPassLevelTutorial) {
    After(this, kPassTutorialDelay, [this] {
      try {
        // Another panel may have opened during the delay, so the top is checked only now. A
        // tutorial skipped here is not recorded, and gets another chance at a later return. An
        // exception is logged instead of leaving the timer's callback.
        if (UIPanelManager::Instance()->IsTop(UIPanelName::CaseHome)) GeneratorPassLevelTutorial();
      } catch (const std::exception& error) {
        Log::Error(fmt::format("GeneratorPassLevelTutorial failed: {0}", error.what()));
      }
    });
  }
  tabLayout->UpdateCurrentPage();
}

void UIPanel_CaseHome::OnPop() {
  BaseUIPanel::OnPop();
  CaseDialogueManager::Instance()->Dispose();
}

void UIPanel_CaseHome::OnDialoguePop() {
  if (_isCaseNavigationTutorial) return GeneratorCaseNavigationTutorial();
  CaseManager::Instance()->PushCaseNavigation(false);
}

// `kTabNames` and the tab layout's pages must keep the order of `HubTab`, since one index serves
// them all. Index 1 reports "鉴定" and then refreshes the identify page. An index outside the names
// is ignored.
void UIPanel_CaseHome::OnTabChangeListener(int index) {
  if (index < 0 || index >= std::ssize(kTabNames)) return;
  const std::string name = kTabNames[index];
  BuriedPointHelper::Instance()->AllButtonClick(name);
  BuriedPointHelper::Instance()->AllPage("进入案件首页-" + name);
  tabLayout->pages[index]->GetComponent<ITagPage>()->UpdateData();
}

void UIPanel_CaseHome::ClickNavigation() {
  // The flag is passed on before `EndCaseNavigationTutorial` clears it, so the navigation panel
  // still learns that it was opened from the tutorial.
  CaseManager::Instance()->PushCaseNavigation(_isCaseNavigationTutorial);
  if (_isCaseNavigationTutorial) EndCaseNavigationTutorial();
}

void UIPanel_CaseHome::ClickBack() {
  const std::string afterSolving = "案件首页-首次通关后点击返回";
  // `TakeFirstTime` is asked only once everyone is arrested, so going back from an unsolved case
  // does not use up the first time.
  if (CaseClueManager::Instance()->IsArrestAllPrisoner() && TakeFirstTime(afterSolving)) {
    BuriedPointHelper::Instance()->AllButtonClick(afterSolving);
  }
  LeaveCaseHome(this);
}

void UIPanel_CaseHome::CheckTutorial() {
  const Store& store = app().store();
  _isCaseNavigationTutorial = store.GetInt(PrefsKeys::CaseNavigationTutorial) == 0;
  _isPassLevelTutorial =
      store.GetInt(PrefsKeys::PassLevelTutorial) == 0 && CaseClueManager::Instance()->IsArrestAllPrisoner();
}

void UIPanel_CaseHome::GeneratorCaseNavigationTutorial() {
  // A second run would note the overlay layer as the button's home, and the button would never
  // return to its own place.
  if (_caseNavigationTutorial) return;
  _caseNavigationTutorial = &ResManager::Instantiate<CaseNavigationTutorial>(
      GlobalConstant::CASE_NAVIGATION_TUTORIAL, *caseNavigationTutorialContent);
  // The parent and the position are noted before the button is lifted into the overlay layer,
  // because `SetParent` changes both.
  Node& button = btNavigation->node();
  _btNavigationParent = button.parent();
  _btNavigationSiblingIndex = button.siblingIndex();
  button.SetParent(*caseNavigationTutorialContent);
}

void UIPanel_CaseHome::EndCaseNavigationTutorial() {
  _isCaseNavigationTutorial = false;
  // Emptying the field at once keeps a second call from playing the exit twice. The button goes
  // home when the animation calls back, parent first, because the sibling index counts among that
  // parent's children.
  if (const auto overlay = std::exchange(_caseNavigationTutorial, nullptr)) {
    overlay->PlayExitAnim([this] {
      btNavigation->node().SetParent(*_btNavigationParent);
      btNavigation->node().SetSiblingIndex(_btNavigationSiblingIndex);
    });
  }
  CardActions::RecordTutorial(PrefsKeys::CaseNavigationTutorial, caseConfig->caseName, "3");
}

void UIPanel_CaseHome::GeneratorPassLevelTutorial() {
  if (!_isPassLevelTutorial || _passLevelTutorial) return;
  _passLevelTutorial = &ResManager::Instantiate<PassLevelTutorial>(GlobalConstant::PASS_LEVEL_TUTORIAL,
                                                                   *caseNavigationTutorialContent);
  // The timer is tied to the overlay, not to the panel. The flag is stored as soon as this
  // tutorial appears, whereas the navigation tutorial stores its own when the button is pressed.
  After(_passLevelTutorial, kPassTutorialStay, [this] { _passLevelTutorial->PlayExitAnim(); });
  CardActions::RecordTutorial(PrefsKeys::PassLevelTutorial, caseConfig->caseName, "8");
}
