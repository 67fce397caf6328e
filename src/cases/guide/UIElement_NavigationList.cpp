#include "cases/guide/UIElement_NavigationList.h"

#include <algorithm>

#include "cases/guide/CaseSurvey.h"
#include "cases/guide/UIPanel_CaseNavigation.h"
#include "cases/progress/CaseClueManager.h"
#include "core/LogUtils.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/analytics/BuriedPointHelper.h"

REGISTER_TYPE(UIElement_NavigationList);

namespace {

constexpr float kTickInterval = 0.8f;

/// When the first, second, … of the completed tasks is ticked off.
float TickDelay(int ordinal) { return ordinal == 1 ? 0 : kTickInterval * static_cast<float>(ordinal); }

}  // namespace

void UIElement_NavigationList::Init(Ref<CaseConfig> caseConfig, UIPanel_CaseNavigation& panel) {
  _caseConfig = std::move(caseConfig);
  _uiPanelCaseNavigation = &panel;
  SetData();
  ConcludeIfEmpty();
}

void UIElement_NavigationList::SetData() {
  const std::string cacheKey = PrefsKeys::CaseNavigationCache(_caseConfig->Id());
  const std::vector<std::string> lastToDo = PrefsUtil::GetStringList(cacheKey);
  std::vector<std::string> cacheIdList;
  int completed = 0;
  // A solved case's page turns into its closing card, also when the arrest came before the last analysis or
  // check: those stay in the hub's tabs, and only what was just done is ticked off first.
  const bool solved = CaseClueManager::Instance()->IsArrestAllPrisoner();

  for (auto& [bean, toDo] : CaseSurvey::Tasks(*_caseConfig)) {
    const std::string id = bean->Id();
    if (toDo) {
      cacheIdList.push_back(id);
      if (solved) continue;
    } else if (std::ranges::count(lastToDo, id) == 0) {
      continue;
    } else if (dynamic_cast<CaseNavigationAnalyzableClue*>(bean.get())) {
      LogUtils::Log("添加到complete: " + id);
    }
    const Ref item = &navigationItemPrefab->Instantiate<UIElement_NavigationItem>(*content);
    item->Init(std::move(bean), !toDo, toDo ? 0 : TickDelay(++completed), [this, item] { Remove(*item); });
    navigationItemList.push_back(item);
  }
  PrefsUtil::SetStringList(cacheKey, cacheIdList);
}

void UIElement_NavigationList::Remove(UIElement_NavigationItem& item) {
  std::erase(navigationItemList, &item);
  item.node().Destroy();
  if (ConcludeIfEmpty()) {
    BuriedPointHelper::Instance()->TrackEvent("pass_case_successfully",
                                              {{"case", std::to_string(CaseNumber(_caseConfig->caseName))}});
  }
}

bool UIElement_NavigationList::ConcludeIfEmpty() {
  if (!navigationItemList.empty()) return false;
  const bool solved = CaseClueManager::Instance()->IsArrestAllPrisoner();
  emptyNote->SetActive(!solved);
  if (solved) _uiPanelCaseNavigation->ShowCasePass(CaseSurvey::Convict());
  return solved;
}
