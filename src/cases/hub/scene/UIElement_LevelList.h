#pragma once

#include "cases/content/CaseConfig.h"
#include "cases/hub/CardList.h"
#include "cases/hub/scene/UIElement_LevelItem.h"

/// A card for each level of the case, of which at most one is selected.
class UIElement_LevelList final : public ScrollingCardList {
 public:
  std::vector<Ref<UIElement_LevelItem>> levelItemList;
  Ref<Template> levelItemPrefab;

  void Init(const LevelList& levelList);
  void UpdateData();
  static bool GetUnlockState(int index, const LevelConfig& levelConfig);

 private:
  void ItemSelected(int index);

  int _selectedIndex = -1;

  FIELDS(ScrollingCardList, levelItemPrefab)
};
