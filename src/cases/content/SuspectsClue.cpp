/*
 * Neither answer is held in a field of the clue: the chat and arrest queries each ask IsListedIn
 * about a prefs key of their own.
 */
#include "cases/content/SuspectsClue.h"

#include "cases/content/DialogueConfig.h"
#include "core/PrefsKeys.h"

REGISTER_TYPE(SuspectsClue);
DEFINE_FIELDS(SuspectsClue, ClueConfig, person, name, gender, relation, age, bloodType, profession,
              specialFeaturesList, chatDialogue, arrestDialogue, isPrisoner, chatConsumerStar,
              arrestConsumerStar)

bool SuspectsClue::IsChat() const { return IsListedIn(PrefsKeys::SuspectsClueChat); }
bool SuspectsClue::IsArrest() const { return IsListedIn(PrefsKeys::SuspectsClueArrest); }
