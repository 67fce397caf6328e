#include "SearchFixture.h"
#include "cases/content/IdentifiableClue.h"
#include "core/PrefsKeys.h"
#include "platform/base/Strings.h"
#include "rig/game/GameMoves.h"
#include "services/ads/ConsentManager.h"

namespace {

using Kind = InputEvent::Kind;

/// A way for a game to end, and what its panel pays.
struct GameEnd {
  std::string name;
  /// Which game of the first case.
  enum class Game { Level, MiniGame } game;
  UIPanelName panel;
  /// Whether the player then doubles the level's reward with a sponsor's video.
  bool doubled = false;
};

void PrintTo(const GameEnd& end, std::ostream* out) { *out << end.name; }

const GameEnd kEnds[] = {
    {"a level's result", GameEnd::Game::Level, UIPanelName::GameComplete},
    {"a mini game's found clue", GameEnd::Game::MiniGame, UIPanelName::FindClue},
    {"a level's result doubled by a video", GameEnd::Game::Level, UIPanelName::GameComplete, true},
};

class GameEndTest : public SearchFixture, public testing::WithParamInterface<GameEnd> {
 protected:
  /// A mini game that checks one of the case's clues.
  MiniGameConfig& MiniGame() const {
    for (const auto& clue : caseConfig->clueList->list) {
      if (const auto identifiable = clue.As<IdentifiableClue>(); identifiable && identifiable->miniGameConfig)
        return *identifiable->miniGameConfig;
    }
    throw RigFailure("the first case checks no clue with a mini game");
  }

  /// Everything that the game's end may pay.
  std::vector<std::string> Keys(const GameConfig& game) const {
    const std::string caseId = caseConfig->Id();
    std::vector<std::string> keys{PrefsKeys::CaseClueOwned(caseId), PrefsKeys::CaseDialogueReady(caseId),
                                  PrefsKeys::CaseStarOwned(caseId), PrefsKeys::CaseStarConsumable(caseId),
                                  PrefsKeys::PlayerLightning};
    if (const auto* level = dynamic_cast<const LevelConfig*>(&game)) {
      keys.push_back(PrefsKeys::LevelStar(level->Id()));
      keys.push_back(PrefsKeys::LevelScore(level->Id()));
    }
    return keys;
  }

  std::map<std::string, Json> Stored(const std::vector<std::string>& keys) const {
    std::map<std::string, Json> values;
    for (const std::string& key : keys) values[key] = rig.Get(key);
    return values;
  }

  /// Plays by touch up to the frame in which the panel opens.
  void PlayUntil(GameConfig& config, UIPanelName panel) {
    UIPanelHelper::Instance()->PushGame(&config, false);
    const Ref<BaseGameManager> played = panels().GetTopUIPanel().As<UIPanel_Game>()->gameManager;
    Hands hands(rig);
    rig.WaitUntil([&] {
      if (!panels().IsTop(panel) && played->takesTouches()) MakeMove(hands, *played);
      return panels().IsTop(panel);
    });
  }

  /// Asks for the video, watches it to its end, and returns in the frame in which its answer has been paid.
  void Double() {
    rig.Tap(rig.WaitFor("btDouble"));
    const Vec2 collect = *rig.TouchPoint(rig.WaitFor("btCollect"));
    rig.Send({Kind::Down, collect});
    rig.Send({Kind::Up, collect});
    rig.WaitUntil([&] { return !rig.Find("btDouble"); }, 1, "the video's answer");
  }
};

TEST_P(GameEndTest, ARunEndedOnThePanelsFirstFrameKeepsAllThatItPays) {
  const GameEnd& end = GetParam();
  // Full, so that none grows back meanwhile.
  rig.Set(PrefsKeys::PlayerLightning, 200);
  OpenCase();
  if (end.doubled) {
    ConsentManager::Instance()->InitManager();
    rig.Tap(rig.WaitFor("btAccept"));
    rig.Wait(0.2);
  }
  GameConfig& game = end.game == GameEnd::Game::Level ? static_cast<GameConfig&>(PlainLevel(3)) : MiniGame();
  const std::vector<std::string> keys = Keys(game);
  auto before = Stored(keys);

  PlayUntil(game, end.panel);
  if (end.doubled) {
    rig.WaitFor("buttonContent/btContinue");
    before = Stored(keys);
    Double();
  }
  const auto paid = Stored(keys);
  const std::string clues = PrefsKeys::CaseClueOwned(caseConfig->Id());
  const std::string clue = end.game == GameEnd::Game::MiniGame ? MiniGame().clueConfig->Id() : "";
  rig.Kill();
  rig.Launch();

  EXPECT_EQ(Stored(keys), paid);
  if (end.game == GameEnd::Game::Level) {
    EXPECT_EQ(paid.at(PrefsKeys::PlayerLightning).AsInt(), before.at(PrefsKeys::PlayerLightning).AsInt() + 5);
    EXPECT_NE(paid.at(keys.back()), before.at(keys.back()));
  } else {
    EXPECT_THAT(Strings::Split(paid.at(clues).AsString(), ','), testing::Contains(clue));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPanelThatEndsAGame, GameEndTest, testing::ValuesIn(kEnds));

}  // namespace
