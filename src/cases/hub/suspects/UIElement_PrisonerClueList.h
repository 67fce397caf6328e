#pragma once

#include "cases/hub/CardList.h"
#include "cases/hub/suspects/UIElement_PrisonerClueItem.h"

/// The evidence found so far, with a slot for each piece that is missing.
class UIElement_PrisonerClueList final : public CardList {
 public:
  std::vector<Ref<UIElement_PrisonerClueItem>> prisonerClueItemList;
  Ref<Template> prisonerClueItemPrefab;
  Ref<Template> emptyPrisonClueItemPrefab;

  void SetData(const std::vector<Ref<PrisonerClue>>& list);
  void UpdateData(const std::vector<Ref<PrisonerClue>>& list);

  FIELDS(CardList, prisonerClueItemPrefab, emptyPrisonClueItemPrefab)
};
