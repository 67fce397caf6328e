/*
 * Rebuilds the grid from the list of clues and pads it with empty slots, but on an update just
 * when the number of clues has changed.
 */
#include "cases/hub/analyze/UIElement_AnalyzableClueList.h"

REGISTER_TYPE(UIElement_AnalyzableClueList);

void UIElement_AnalyzableClueList::SetData(const std::vector<Ref<AnalyzableClue>>& list) {
  Rebuild(analyzableClueItems, *analyzableClueItemPrefab, list);
  AddSlotsUpTo(kGridCells, *emptyAnalyzableClueItemPrefab);
}

void UIElement_AnalyzableClueList::UpdateData(const std::vector<Ref<AnalyzableClue>>& list) {
  if (list.size() != analyzableClueItems.size()) SetData(list);
}
