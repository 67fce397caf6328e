#pragma once

#include <string>
#include <vector>

#include "cases/home/UIElement_CaseItem.h"
#include "platform/assets/Template.h"
#include "platform/scene/Routine.h"

/// The home screen's tiles. It also loads cases, and keeps only the newest in memory.
class UIElement_CaseList final : public BaseUIElement {
 public:
  Ref<Node> content;
  Ref<Template> caseItemPrefab;

  /// Every tile, in list order.
  static std::vector<Ref<UIElement_CaseItem>>& CaseItemList();
  /// Brings every tile up to date with the stored progress.
  static void UpdateData();
  /// Whether the case after the one with this id and position is open.
  static bool GetUnlockState(const std::string& preCaseConfig, int lastId);

  void SetData(Ref<CaseList> caseList);
  void UpdateElement() override { UpdateData(); }
  /// Loads a case and hands it to `callback`. When that fails, the player is told and the cover opens.
  void CreatAndSetCaseItem(CaseName caseName, UIElement_CaseItem::OnLoaded callback);

 private:
  /// Needs the tiles before `index`. `loaded` may be absent.
  static UIElement_CaseItem::Progress ReadProgress(int index, const std::string& caseId,
                                                   const Ref<CaseConfig>& loaded);
  Routine LoadCase(CaseName caseName, UIElement_CaseItem::OnLoaded callback);
  void StartLoadingBundles(const std::string& name);
  void UpdateCacheCaseList();

  Ref<CaseList> _caseList;
  /// Oldest first.
  std::vector<Ref<CaseConfig>> _cacheCaseConfigs;

  FIELDS(BaseUIElement, content, caseItemPrefab)
};
