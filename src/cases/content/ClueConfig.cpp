/*
 * Builds clue ids and looks them up in the stored lists of their case.
 */
#include "cases/content/ClueConfig.h"

#include <fmt/core.h>

#include "cases/content/DialogueConfig.h"
#include "core/PrefsUtil.h"

REGISTER_TYPE(PrisonerClue);
REGISTER_TYPE(IconClue);
REGISTER_TYPE(DialogueClue);

DEFINE_FIELDS(ClueConfig, Config, caseName, clueIndex, image, images, clueName, collectionDialogueConfig)
DEFINE_FIELDS(PrisonerClue, ClueConfig, desc)

std::string ClueConfig::Id() const {
  // Clue "5" of case 3, if analyzable, gives "clue_3_2_5"; renumbering ClueType would orphan
  // stored ids.
  return fmt::format("clue_{}_{}_{}", CaseNumber(caseName), static_cast<int>(GetClueType()), clueIndex);
}

bool ClueConfig::IsListedIn(std::string (*keyOfCase)(const std::string&)) const {
  return PrefsUtil::HasStringListValue(keyOfCase(CaseId(caseName)), Id());
}
