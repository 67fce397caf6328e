/*
 * Turns button clicks into requests that carry the clue and, where a payment follows, the button's
 * node. HandRequestsTo relays them to the list. For drawing, a subclass calls DrawSuspect and then
 * Offer for the current step.
 */
#include "cases/hub/suspects/SuspectCard.h"

void SuspectCard::HandRequestsTo(SuspectRequests& list) {
  OnClickChat.Connect(this, [&list](Node& button, auto clue) { list.OnClickChat.Emit(button, clue); });
  OnClickReplay.Connect(this, [&list](auto clue) { list.OnClickReplay.Emit(clue); });
  OnClickArrest.Connect(this, [&list](Node& button, auto clue) { list.OnClickArrest.Emit(button, clue); });
}

void SuspectCard::Bind(Ref<SuspectsClue> suspectsClue) {
  Clue = std::move(suspectsClue);
  tvChatStar->SetText(std::to_string(Clue->chatConsumerStar));
  tvArrestStar->SetText(std::to_string(Clue->arrestConsumerStar));
  btChat->onClick.Connect(this, [this] { OnClickChat.Emit(btChat->node(), Clue); });
  btReplay->onClick.Connect(this, [this] { OnClickReplay.Emit(Clue); });
  btArrest->onClick.Connect(this, [this] { OnClickArrest.Emit(btArrest->node(), Clue); });
  // A starting value, until Offer names the step's button.
  btAuto = btChat;
}

void SuspectCard::DrawSuspect(bool isArrest) {
  ivPerson->SetSprite(Clue->PersonImage());
  tvName->SetKey(Clue->name);
  tvRelation->SetKey(Clue->relation);
  // Before an arrest neither mark shows; afterwards exactly one does, depending on `isPrisoner`.
  guiltyContent->SetActive(isArrest && Clue->isPrisoner);
  notGuiltyContent->SetActive(isArrest && !Clue->isPrisoner);
  // Hides all three, so Offer must come after this call or its button would vanish again.
  for (const auto& button : {btChat, btReplay, btArrest}) button->node().SetActive(false);
}

void SuspectCard::Offer(Button& button) {
  button.node().SetActive(true);
  btAuto = &button;
}
