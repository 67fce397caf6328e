/*
 * Builds the grid of identifiable clues and pads it with empty slots. An update rebuilds it when
 * the count differs and otherwise redraws the existing cards.
 */
#include "cases/hub/identify/UIElement_IdentifiableClueList.h"

REGISTER_TYPE(UIElement_IdentifiableClueList);

void UIElement_IdentifiableClueList::SetData(const std::vector<Ref<IdentifiableClue>>& list) {
  Rebuild(identifiableClueItemList, *identifiableClueItemPrefab, list);
  AddSlotsUpTo(kGridCells, *emptyIdentifiableClueItemPrefab);
}

void UIElement_IdentifiableClueList::UpdateData(const std::vector<Ref<IdentifiableClue>>& list) {
  if (list.size() != identifiableClueItemList.size()) return SetData(list);
  // A clue can move on a step without changing the count, so each card has to be redrawn.
  for (const auto& card : identifiableClueItemList) card->UpdateElement();
}
