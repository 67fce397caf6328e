/*
 * Fills a suspect's dossier and chooses its buttons. Init binds the suspect and connects the
 * buttons, then leaves the rest to UpdateData, which stores the progress flags for UpdateElement
 * to draw from.
 */
#include "cases/hub/suspects/UIElement_SuspectsClueDetailsItem.h"

REGISTER_TYPE(UIElement_SuspectsClueDetailsItem);

void UIElement_SuspectsClueDetailsItem::Init(Ref<SuspectsClue> suspectsClue, bool isChat,
                                             bool isCollectAllPrisonerClue, bool isChatAllSuspectsClue,
                                             bool isArrest, bool isArrestAllPrisoner) {
  Bind(std::move(suspectsClue));
  tvAge->SetText(std::to_string(Clue->age));
  btReplay_InArrest->onClick.Connect(this, [this] { OnClickReplay.Emit(Clue); });
  btClose->onClick.Connect(this, [this] { OnClose.Emit(); });
  UpdateData(isChat, isCollectAllPrisonerClue, isChatAllSuspectsClue, isArrest, isArrestAllPrisoner);
}

void UIElement_SuspectsClueDetailsItem::UpdateData(bool isChat, bool isCollectAllPrisonerClue,
                                                   bool isChatAllSuspectsClue, bool isArrest,
                                                   bool isArrestAllPrisoner) {
  _isChat = isChat;
  _mayArrest = isCollectAllPrisonerClue && isChatAllSuspectsClue;
  _isArrest = isArrest;
  _isArrestAllPrisoner = isArrestAllPrisoner;
  // Set again at each update, since the player may have learned of more features.
  uiElementSpecialFeaturesList->SetData(Clue->specialFeaturesList);
  UpdateElement();
}

void UIElement_SuspectsClueDetailsItem::UpdateElement() {
  DrawSuspect(_isArrest);
  UpdateTranslation();
  // Arrest goes before replay, and replay before chat. With `_mayArrest` and `_isChat` both true,
  // `btArrest` is offered and the small replay button joins it.
  const bool open = !_isArrestAllPrisoner && !_isArrest;
  btReplay_InArrest->node().SetActive(open && _mayArrest);
  if (open) Offer(_mayArrest ? *btArrest : _isChat ? *btReplay : *btChat);
}

void UIElement_SuspectsClueDetailsItem::UpdateTranslation() {
  tvBloodType->SetKey(Clue->bloodType);
  tvProfession->SetKey(Clue->profession);
}
