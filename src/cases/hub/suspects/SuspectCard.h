#pragma once

#include "cases/content/SuspectsClue.h"
#include "core/ui/BaseUIElement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// What the player can ask for about a suspect, on its way from a card through its list to the page.
/// The node is the button that pays.
struct SuspectRequests {
  Signal<Node&, Ref<SuspectsClue>> OnClickChat;
  Signal<Ref<SuspectsClue>> OnClickReplay;
  Signal<Node&, Ref<SuspectsClue>> OnClickArrest;
};

/// Base of a suspect's card in the list and of their dossier.
class SuspectCard : public BaseUIElement, public SuspectRequests {
 public:
  Ref<Button> btChat, btReplay, btArrest;
  Ref<Image> ivPerson;
  Ref<Label> tvName, tvRelation, tvChatStar, tvArrestStar;
  /// The marks after an arrest.
  Ref<Node> guiltyContent, notGuiltyContent;

  Ref<SuspectsClue> Clue;
  /// The button of the current step.
  Ref<Button> btAuto;

  /// Has `list`, which must outlive the card, raise the card's requests too.
  void HandRequestsTo(SuspectRequests& list);

 protected:
  void Bind(Ref<SuspectsClue> suspectsClue);
  /// Shows who this is and how their arrest turned out, and hides the three buttons.
  void DrawSuspect(bool isArrest);
  /// Shows a button as the current step's.
  void Offer(Button& button);

  FIELDS(BaseUIElement, btChat, btReplay, btArrest, ivPerson, tvName, tvRelation, tvChatStar, tvArrestStar,
         guiltyContent, notGuiltyContent)
};
