/*
 * Plays a level for stars: the star count stored earlier picks the time limit, and completion
 * records the pass and opens the result panel with the score and the time left.
 */
#include "games/BaseLevelGameManager.h"

#include "core/PrefsKeys.h"
#include "core/PresetConfig.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/audio/FeedbackHelper.h"
#include "core/ui/UIPanelHelper.h"

void LevelGameManager::OnPreInit() {
  BaseGameManager::OnPreInit();
  // GetGameTime depends on this value, so it must be loaded before the time limit is asked for.
  star = app().store().GetInt(PrefsKeys::LevelStar(level().Id()));
}

void LevelGameManager::OnComplete() {
  BaseGameManager::OnComplete();
  isComplete = true;
  BuriedPointHelper::Instance()->PassLevel(level().Id());
  OnGameComplete();
}

int LevelGameManager::GetGameTime() const { return PresetConfig::Instance()->GetTime(star); }

void LevelGameManager::OnGameComplete() {
  // Score and timer are both optional; a level without one reports 0 for it.
  const int score = gameScore ? gameScore->GetScore() : 0;
  const int time = gameTime ? gameTime->GetCurrentTime() : 0;
  FeedbackHelper::GameComplete();
  UIPanelHelper::Instance()->PushGameComplete(&level(), score, time, levelIndex);
}
