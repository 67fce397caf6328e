/*
 * Draws a suspect's card and picks the button it offers from the case's progress. Init and
 * UpdateData both end in UpdateElement, which asks the clue itself whether it has been questioned
 * or arrested.
 */
#include "cases/hub/suspects/UIElement_SuspectsClueItem.h"

REGISTER_TYPE(UIElement_SuspectsClueItem);

void UIElement_SuspectsClueItem::Init(Ref<SuspectsClue> suspectsClue, bool isCollectAllPrisonerClue,
                                      bool isChatAllSuspectsClue, bool isArrestAllPrisoner) {
  Bind(std::move(suspectsClue));
  btPerson->onClick.Connect(this, [this] { OnClickDetails.Emit(Clue->Id()); });
  UpdateData(false, isCollectAllPrisonerClue, isChatAllSuspectsClue, isArrestAllPrisoner);
}

void UIElement_SuspectsClueItem::UpdateData(bool isCollectAllAnalyzableClue, bool isCollectAllPrisonerClue,
                                            bool isChatAllSuspectsClue, bool isArrestAllPrisoner) {
  _mayArrest = isCollectAllAnalyzableClue && isCollectAllPrisonerClue && isChatAllSuspectsClue;
  _isArrestAllPrisoner = isArrestAllPrisoner;
  UpdateElement();
}

void UIElement_SuspectsClueItem::UpdateElement() {
  const bool isArrest = Clue->IsArrest();
  DrawSuspect(isArrest);
  // Comes before the early return, so that the dialogue can still be replayed from the card of an
  // arrested suspect or in a solved case.
  btReplay->node().SetActive(true);
  if (_isArrestAllPrisoner || isArrest) return;
  Offer(_mayArrest ? *btArrest : Clue->IsChat() ? *btReplay : *btChat);
}
