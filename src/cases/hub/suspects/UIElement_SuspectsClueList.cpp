/*
 * Builds a card for each suspect met and passes the cards' requests on to the page. UpdateData
 * refreshes the cards in place unless their number has changed, in which case SetData builds them
 * anew.
 */
#include "cases/hub/suspects/UIElement_SuspectsClueList.h"

#include "cases/progress/CaseClueManager.h"

REGISTER_TYPE(UIElement_SuspectsClueList);

void UIElement_SuspectsClueList::SetData(const std::vector<Ref<SuspectsClue>>& list) {
  CaseClueManager& clues = *CaseClueManager::Instance();
  Rebuild(suspectsClueItemList, *suspectsClueItemPrefab, list, [&](auto& card, const auto& suspect) {
    card.Init(suspect, clues.IsCollectAllPrisonerClue(), clues.IsChatAllSuspectsClue(),
              clues.IsArrestAllPrisoner());
    card.HandRequestsTo(*this);
    card.OnClickDetails.Connect(this, [this](const std::string& id) { OnClickDetails.Emit(id); });
  });
  // Runs after Rebuild, as the slots make up what the cards leave short: a count of 5 with 3
  // suspects met leaves two slots.
  AddSlotsUpTo(clues.GetSuspectsClueCount(), *emptySuspectsClueItemPrefab);
}

void UIElement_SuspectsClueList::UpdateData(const std::vector<Ref<SuspectsClue>>& list) {
  if (list.size() != suspectsClueItemList.size()) return SetData(list);
  CaseClueManager& clues = *CaseClueManager::Instance();
  for (const auto& card : suspectsClueItemList) {
    card->UpdateData(clues.IsCollectAllAnalyzableClue(), clues.IsCollectAllPrisonerClue(),
                     clues.IsChatAllSuspectsClue(), clues.IsArrestAllPrisoner());
  }
}
