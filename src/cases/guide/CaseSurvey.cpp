/*
 * Derives the guide's task list, the progress share and the culprit's portrait from the case
 * config and CaseClueManager. Both sources must describe the same case, or the counts will not
 * match. Nothing is stored, so each call reflects the state at that moment.
 */
#include "cases/guide/CaseSurvey.h"

#include <algorithm>

#include "cases/progress/CaseClueManager.h"
#include "cases/progress/CaseRules.h"
#include "core/PrefsKeys.h"

namespace CaseSurvey {

std::vector<Entry> Tasks(const CaseConfig& config) {
  const CaseClueManager& clues = *CaseClueManager::Instance();
  std::vector<Entry> tasks;
  for (int index = 0; const auto& level : config.levelList->list) {
    // The increment sits in the left operand, which runs for every level; on the right, a locked
    // level would skip it and shift the indices after it.
    const bool toDo = CaseRules::IsLevelUnlocked(index++, *level) && CaseRules::HasAvailableClue(*level);
    tasks.push_back({std::make_unique<CaseNavigationLevel>(level), toDo});
  }
  for (const auto& clue : clues.GetOwnedIdentifiableClueList()) {
    tasks.push_back({std::make_unique<CaseNavigationIdentifiableClue>(clue), !clue->IsChecked()});
  }
  for (const auto& clue : clues.GetOwnedAnalyzableClueList()) {
    tasks.push_back({std::make_unique<CaseNavigationAnalyzableClue>(clue), !clue->IsUnlock()});
  }
  for (const auto& clue : clues.GetOwnedSuspectsClueList()) {
    tasks.push_back({std::make_unique<CaseNavigationSuspectsClue>(clue), !clue->IsChat()});
  }
  const bool mayArrest = clues.IsCollectAllPrisonerClue() && clues.IsChatAllSuspectsClue() &&
                         clues.IsCollectAllAnalyzableClue() && !clues.IsArrestAllPrisoner();
  tasks.push_back({std::make_unique<CaseNavigationArrest>(), mayArrest});
  return tasks;
}

float Progress(const CaseConfig& config) {
  const CaseClueManager& clues = *CaseClueManager::Instance();
  // These are found, and then worked on.
  const int twoStepClues =
      clues.GetIdentifiableClueCount() + clues.GetAnalyzableClueCount() + clues.GetSuspectsClueCount();
  constexpr int kArrest = 1;
  // Four levels, three two-step clues and two prison clues give 4 + 6 + 2 + 1 = 13; the suspects'
  // traits are added below.
  auto total = std::ssize(config.levelList->list) + 2 * twoStepClues + clues.GetPrisonClueCount() + kArrest;
  auto done = std::ssize(clues.GetUnlockClueIdList()) + std::ssize(clues.GetSuspectsClueChatIdList()) +
              std::ssize(clues.GetOwnedSpecialFeaturesIdList());

  for (const auto& clue : config.clueList->list) {
    if (const auto suspect = clue.As<SuspectsClue>()) total += std::ssize(suspect->specialFeaturesList);
    if (clues.IsOwned(*clue)) ++done;
  }
  for (int index = 0; const auto& level : config.levelList->list) {
    const bool exhausted =
        CaseRules::IsLevelUnlocked(index++, *level) && !CaseRules::HasAvailableClue(*level);
    // A level counts once it is open, has no clue left to find and has earned a star.
    if (exhausted && app().store().GetInt(PrefsKeys::LevelStar(level->Id())) > 0) ++done;
  }
  // With a total of 13, done stops at 12, or about 0.92. The arrest step also keeps the divisor
  // above zero.
  return static_cast<float>(std::min(done, total - kArrest)) / static_cast<float>(total);
}

Ref<Person> Convict() {
  for (const auto& suspect : CaseClueManager::Instance()->GetOwnedSuspectsClueList()) {
    if (!suspect->isPrisoner) continue;
    // The answer to the accusation shows the culprit as they look once unmasked.
    const auto& steps = suspect->arrestDialogue->behaviors;
    // The second step is used if it is a talk with a person; otherwise the suspect's ordinary
    // person is shown.
    const Ref<Behavior_Talk> answer = steps.size() > 1 ? steps[1].As<Behavior_Talk>() : nullptr;
    return answer && answer->person ? answer->person : suspect->person;
  }
  // No culprit is among the owned suspects yet.
  return nullptr;
}

}  // namespace CaseSurvey
