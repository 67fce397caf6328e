/*
 * Holds the cards in step with the owned clues, together with the templates for cards and empty
 * slots.
 */
#pragma once

#include "cases/hub/CardList.h"
#include "cases/hub/identify/UIElement_IdentifiableClueItem.h"

/// The grid of the identifiable clues that the player owns.
class UIElement_IdentifiableClueList final : public ScrollingCardList {
 public:
  std::vector<Ref<UIElement_IdentifiableClueItem>> identifiableClueItemList;
  Ref<Template> identifiableClueItemPrefab;
  Ref<Template> emptyIdentifiableClueItemPrefab;

  void SetData(const std::vector<Ref<IdentifiableClue>>& list);
  // Cheaper than SetData when the count is unchanged, as the cards are kept and redrawn.
  void UpdateData(const std::vector<Ref<IdentifiableClue>>& list);

  FIELDS(ScrollingCardList, identifiableClueItemPrefab, emptyIdentifiableClueItemPrefab)
};
