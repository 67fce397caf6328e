/*
 * Shows the evidence found and fills up with empty slots to the total, rebuilding when the count
 * changes.
 */
#include "cases/hub/suspects/UIElement_PrisonerClueList.h"

#include "cases/progress/CaseClueManager.h"

REGISTER_TYPE(UIElement_PrisonerClueList);

void UIElement_PrisonerClueList::SetData(const std::vector<Ref<PrisonerClue>>& list) {
  Rebuild(prisonerClueItemList, *prisonerClueItemPrefab, list);
  // With 3 pieces found of 8, five empty slots follow.
  AddSlotsUpTo(CaseClueManager::Instance()->GetPrisonClueCount(), *emptyPrisonClueItemPrefab);
}

void UIElement_PrisonerClueList::UpdateData(const std::vector<Ref<PrisonerClue>>& list) {
  if (list.size() != prisonerClueItemList.size()) SetData(list);
}
