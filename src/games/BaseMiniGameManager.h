#pragma once

#include "games/BaseGameManager.h"
#include "games/config/MiniGameConfig.h"

/// What the mini games share whatever their configuration: they are played for a clue. One that is won calls
/// `OnComplete` and, after its closing animation, `OnGameComplete`.
class MiniGameManager : public BaseGameManager {
 public:
  /// Grants the clue.
  void OnComplete() override;
  int GetGameTime() const override;
  void OnGameComplete() override;
  virtual std::string GetFindClueTitleKey() const { return "ui/find_clue/title_find"; }

 private:
  virtual MiniGameConfig& miniGame() const = 0;
};

/// Base of a mini game whose configuration is a T.
template <class T>
class BaseMiniGameManager : public MiniGameManager {
 public:
  Ref<T> miniGameConfig;

  void SetGameConfig(GameConfig& gameConfig) override { miniGameConfig = &dynamic_cast<T&>(gameConfig); }

 private:
  MiniGameConfig& miniGame() const override { return *miniGameConfig; }
};
