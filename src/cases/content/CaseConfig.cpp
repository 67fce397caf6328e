/*
 * Registers a case and its lists and, on loading, ties the clues to their case.
 */
#include "cases/content/CaseConfig.h"

REGISTER_TYPE(LevelList);
REGISTER_TYPE(DialogueList);
REGISTER_TYPE(ClueList);
REGISTER_TYPE(CaseConfig);

DEFINE_FIELDS(LevelList, Config, list)
DEFINE_FIELDS(DialogueList, Config, list)
DEFINE_FIELDS(ClueList, Config, list)
DEFINE_FIELDS(CaseConfig, Config, caseName, title, levelList, dialogueList, clueList,
              beforeAllowArrestDialogue, completeDialogue)

void CaseConfig::OnLoaded() {
  // The test case leaves before the check, so it may lack lists.
  if (caseName == CaseName::Test) return;
  if (!levelList || !dialogueList || !clueList)
    throw DataError("a case needs its levels, dialogues and clues");
  for (const Ref<ClueConfig>& clue : clueList->list) {
    // Clues are shared, so the config loaded last becomes their owner.
    clue->caseConfig = this;
    clue->Initialization();
  }
}
