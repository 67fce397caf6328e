/*
 * Registers dialogues and their steps for loading by type, and derives a dialogue's id from its
 * case and index.
 */
#include "cases/content/DialogueConfig.h"

#include <fmt/core.h>

REGISTER_TYPE(Behavior_Talk);
REGISTER_TYPE(Behavior_ChangeBg);
REGISTER_TYPE(DialogueConfig);

DEFINE_FIELDS(Behavior_Talk, DialogueBehavior, text, person, clueList)
DEFINE_FIELDS(Behavior_ChangeBg, DialogueBehavior, bg)
DEFINE_FIELDS(DialogueConfig, Config, caseName, dialogueIndex, bgs, bg, canReplay, behaviors,
              titleAnimationPath, dialogueCompleteEvent, collectionClueList, specialFeaturesList,
              unlockLevelConfig)

std::string DialogueConfig::Id() const {
  // Index "2" in case 0 gives "dialogue_0_2", so indexes must differ within a case.
  return fmt::format("dialogue_{}_{}", CaseNumber(caseName), dialogueIndex);
}
