#pragma once

#include <vector>

#include "platform/assets/Asset.h"

enum class GameType { LevelGame = 1, MiniGame };
ENUM_NAMES(GameType, LevelGame, MiniGame)

/// Something that the game panel can run.
class GameConfig : public Config {
 public:
  virtual GameType GetGameType() const = 0;
};

/// The games that the debug panel offers.
class GameList final : public Config {
 public:
  std::vector<Ref<GameConfig>> list;

  void Describe(Fields& fields) override;
};
