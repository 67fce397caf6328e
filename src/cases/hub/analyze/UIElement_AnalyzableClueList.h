/*
 * Pairs the cards of the owned clues with the templates that cards and empty slots are made from.
 */
#pragma once

#include "cases/hub/CardList.h"
#include "cases/hub/analyze/UIElement_AnalyzableClueItem.h"

/// The grid of the analysable clues that the player owns.
class UIElement_AnalyzableClueList final : public ScrollingCardList {
 public:
  std::vector<Ref<UIElement_AnalyzableClueItem>> analyzableClueItems;
  Ref<Template> analyzableClueItemPrefab;
  Ref<Template> emptyAnalyzableClueItemPrefab;

  void SetData(const std::vector<Ref<AnalyzableClue>>& list);
  // An unchanged count leaves the cards alone, since each follows its clue's state by itself.
  void UpdateData(const std::vector<Ref<AnalyzableClue>>& list);

  FIELDS(ScrollingCardList, analyzableClueItemPrefab, emptyAnalyzableClueItemPrefab)
};
