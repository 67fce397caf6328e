/*
 * Answers from stored lists whether a clue is unlocked and checked.
 */
#include "cases/content/IdentifiableClue.h"

#include "cases/content/DialogueConfig.h"
#include "core/PrefsKeys.h"

REGISTER_TYPE(IdentifiableClue);
DEFINE_FIELDS(IdentifiableClue, ClueConfig, unlockDialogue, miniGameConfig, unlockConsumerStar,
              checkConsumerLightning)

bool IdentifiableClue::IsUnlock() const { return IsListedIn(PrefsKeys::CaseClueUnlock); }

bool IdentifiableClue::IsChecked() const {
  // Looks up the mini game's clue, not this one, so both references must be set.
  return miniGameConfig->clueConfig->IsListedIn(PrefsKeys::CaseClueOwned);
}
