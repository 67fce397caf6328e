/*
 * Answers questions of progress straight from the store and the two managers, keeping no state of
 * its own. The level and clue rules concern the open case, so CaseManager and CaseClueManager must
 * be set up for it, while the solved rules work from a config or an id alone.
 */
#include "cases/progress/CaseRules.h"

#include <algorithm>

#include "cases/progress/CaseClueManager.h"
#include "cases/progress/CaseManager.h"
#include "core/PrefsKeys.h"
#include "core/TestManager.h"
#include "games/config/LevelConfigs.h"
#include "platform/device/Store.h"

namespace CaseRules {

bool IsLevelUnlocked(int index, const LevelConfig& level) {
  if (index == 0 || TestManager::Instance()->unlockLevel) return true;
  // A star threshold outranks the stored flag: with 5 needed and 4 owned, the level stays locked
  // even if a dialogue has unlocked it.
  if (level.caseStarNumUnlock > 0) return CaseManager::Instance()->starOwned >= level.caseStarNumUnlock;
  return app().store().GetInt(PrefsKeys::LevelUnlock(level.Id()), 0) == 1;
}

bool IsClueAvailable(const CollectionInfo& object) {
  const CaseClueManager& clues = *CaseClueManager::Instance();
  return object.clueConfig && !clues.IsOwned(*object.clueConfig) &&
         (!object.premiseClueConfig || clues.IsPremiseClueComplete(object.premiseClueConfig));
}

bool HasAvailableClue(const LevelConfig& level) {
  // The cast gives null for other kinds of level, which then count as having no clue.
  const auto* scene = dynamic_cast<const LostLevelConfig*>(&level);
  return scene && std::ranges::any_of(scene->collectionInfos,
                                      [](const auto& object) { return IsClueAvailable(*object); });
}

bool IsMarkedSolved(const std::string& caseId) {
  return app().store().GetInt(PrefsKeys::CaseArrestAllPrisoner(caseId), 0) == 1;
}

bool IsSolved(const CaseConfig& config) {
  const auto culpritAtLarge = [](const Ref<ClueConfig>& clue) {
    const auto suspect = clue.As<SuspectsClue>();
    return suspect && suspect->isPrisoner && !suspect->IsArrest();
  };
  // Suspects who are no culprits don't count, and a list without culprits passes at once.
  return IsMarkedSolved(config.Id()) || std::ranges::none_of(config.clueList->list, culpritAtLarge);
}

}  // namespace CaseRules
