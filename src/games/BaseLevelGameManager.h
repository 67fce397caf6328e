#pragma once

#include "cases/content/LevelConfig.h"
#include "games/BaseGameManager.h"

/// What the levels share whatever their configuration: they are played for stars.
class LevelGameManager : public BaseGameManager {
 public:
  /// The level's stars before this play.
  int star = 0;
  /// Set by the game, for the result panel.
  int levelIndex = 0;
  bool isComplete = false;

  void OnPreInit() override;
  /// Also opens the result.
  void OnComplete() override;
  int GetGameTime() const override;
  void OnGameComplete() override;

 private:
  virtual LevelConfig& level() const = 0;
};

/// Base of a level whose configuration is a T.
template <class T>
class BaseLevelGameManager : public LevelGameManager {
 public:
  Ref<T> levelConfig;

  void SetGameConfig(GameConfig& gameConfig) override { levelConfig = &dynamic_cast<T&>(gameConfig); }

 private:
  LevelConfig& level() const override { return *levelConfig; }
};
