/*
 * Ends a mini game in two steps: completion grants the configured clue, and the later closing call
 * presents it with the time used. Both steps check for a CaseClueManager first.
 */
#include "games/BaseMiniGameManager.h"

#include "cases/content/ClueConfig.h"
#include "cases/progress/CaseClueManager.h"
#include "core/PresetConfig.h"
#include "core/TestManager.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "core/ui/widgets/Extensions.h"

void MiniGameManager::OnComplete() {
  BaseGameManager::OnComplete();
  // The test flag holds back only the grant; OnGameComplete does not look at it and still presents
  // the clue.
  if (CaseClueManager::Instance() && !TestManager::Instance()->miniGameNotCollectionClue) {
    CaseClueManager::Instance()->CollectionClue(miniGame().clueConfig);
  }
}

int MiniGameManager::GetGameTime() const { return PresetConfig::Instance()->GetMiniGameTime(); }

void MiniGameManager::OnGameComplete() {
  // The debug panel starts games outside any case.
  if (!CaseClueManager::Instance()) {
    // Pops the panel instead of pushing the find-clue one.
    return PanelSwitcher::Instance()->SwitchIn(
        this, [] { UIPanelManager::Instance()->Pop(); }, true);
  }
  const Ref<ClueConfig>& clue = miniGame().clueConfig;
  UIPanelHelper::Instance()->PushFindClue(
      clue, gameTime ? gameTime->GetUseTime() : 0,
      TranslationWith(GetFindClueTitleKey(), "{name}", Translation(clue->clueName)));
}
