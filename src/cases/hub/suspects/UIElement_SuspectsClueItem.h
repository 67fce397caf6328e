#pragma once

#include "cases/hub/suspects/SuspectCard.h"

/// A suspect's card in the list. Its portrait opens the dossier.
class UIElement_SuspectsClueItem final : public SuspectCard {
 public:
  Ref<Button> btPerson;
  /// With the suspect's id.
  Signal<const std::string&> OnClickDetails;

  /// Offers no arrest yet: that takes an `UpdateData`.
  void Init(Ref<SuspectsClue> suspectsClue, bool isCollectAllPrisonerClue, bool isChatAllSuspectsClue,
            bool isArrestAllPrisoner);
  void UpdateData(bool isCollectAllAnalyzableClue, bool isCollectAllPrisonerClue, bool isChatAllSuspectsClue,
                  bool isArrestAllPrisoner);
  void UpdateElement() override;

 private:
  bool _mayArrest = false;
  bool _isArrestAllPrisoner = false;

  FIELDS(SuspectCard, btPerson)
};
