#pragma once

#include <gmock/gmock.h>

#include "core/ResManager.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "games/UIPanel_Game.h"
#include "rig/Rig.h"

/// Plays the sample games, outside any case.
class SampleGame : public testing::Test {
 protected:
  /// The age notice holds the splash, so that nothing but the game moves.
  void Launch() {
    rig.Launch();
    rig.Tap(rig.WaitFor("btAgeTip"));
    rig.Wait(1);
  }

  template <class Config>
  Config& Sample() {
    if (!rig.running()) Launch();
    for (const auto& config : ResManager::Load<GameList>("Case/GameList")->list) {
      if (const Ref<Config> match = config.template As<Config>()) return *match;
    }
    throw RigFailure("there is no sample of this game");
  }

  /// Opens a game and waits until it can be played.
  template <class Manager>
  Manager& Open(GameConfig& config) {
    _game = nullptr;
    const auto push = [this, &config] {
      UIPanelHelper::Instance()->PushGame(&config, false);
      _game = UIPanelManager::Instance()->GetTopUIPanel().As<UIPanel_Game>()->gameManager;
    };
    PanelSwitcher::Instance()->SwitchIn(&app(), push, false, {}, config.GetGameType() == GameType::LevelGame);
    rig.WaitUntil([this] { return _game && _game->takesTouches() && !PanelSwitcher::Instance()->IsUp(); });
    EXPECT_THAT(rig.Overflowing(), testing::IsEmpty());
    return *_game.As<Manager>();
  }

  bool playing() const { return _game && _game->takesTouches(); }

  /// A mini game that has been won outside a case closes itself.
  void ExpectMiniGameWon() {
    EXPECT_FALSE(playing());
    rig.WaitUntil([this] { return !_game && !PanelSwitcher::Instance()->IsUp(); }, 6, "the game to close");
  }

  Rig rig;

 private:
  Ref<BaseGameManager> _game;
};
