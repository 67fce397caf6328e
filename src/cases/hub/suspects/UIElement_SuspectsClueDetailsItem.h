/*
 * Declares a dossier that keeps the flags of its last UpdateData, so that UpdateElement can redraw
 * it without being given them again.
 */
#pragma once

#include "cases/hub/suspects/SuspectCard.h"
#include "cases/hub/suspects/UIElement_SpecialFeaturesList.h"

/// A suspect's dossier: their particulars and what is known of their special features.
class UIElement_SuspectsClueDetailsItem final : public SuspectCard {
 public:
  Ref<Button> btClose;
  /// The small replay button beside `btArrest`.
  Ref<Button> btReplay_InArrest;
  Ref<Label> tvAge, tvBloodType, tvProfession;
  Ref<UIElement_SpecialFeaturesList> uiElementSpecialFeaturesList;
  Signal<> OnClose;

  const Ref<SuspectsClue>& suspectsClue() const { return Clue; }

  void Init(Ref<SuspectsClue> suspectsClue, bool isChat, bool isCollectAllPrisonerClue,
            bool isChatAllSuspectsClue, bool isArrest, bool isArrestAllPrisoner);
  void UpdateData(bool isChat, bool isCollectAllPrisonerClue, bool isChatAllSuspectsClue, bool isArrest,
                  bool isArrestAllPrisoner);
  void UpdateElement() override;

 private:
  void UpdateTranslation();

  bool _isChat = false;
  // Whether the evidence and the questioning allow an arrest. It can be true for a suspect already
  // arrested, so UpdateElement checks `_isArrest` as well.
  bool _mayArrest = false;
  bool _isArrest = false;
  // Withdraws the offers from a dossier even if its own suspect was not arrested.
  bool _isArrestAllPrisoner = false;

  FIELDS(SuspectCard, btClose, btReplay_InArrest, tvAge, tvBloodType, tvProfession,
         uiElementSpecialFeaturesList)
};
