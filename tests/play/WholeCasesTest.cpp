/*
 * Plays the game through a bot and checks what the player would be left with. One test follows a
 * new player through the first level, then kills the game and looks for the same progress after a
 * relaunch. The other solves the twelve cases in a row on one rig, for three players who differ in
 * language, layout and manner of arrest, while a proofreader gathers overflowing texts at each
 * move of the bot.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "cases/content/Content.h"
#include "cases/progress/CaseManager.h"
#include "platform/base/Strings.h"
#include "rig/game/Bot.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Has the bot look over each screen on its way, and keeps the texts that do not fit.
class Proofreader {
 public:
  // The bot keeps a callback that points at this object and at the rig, so both must stay in place
  // for as long as the bot moves.
  Proofreader(Rig& rig, Bot& bot) {
    bot.onMove = [this, &rig] {
      for (std::string& label : rig.Overflowing()) overflowing.insert(std::move(label));
    };
  }

  std::set<std::string> overflowing;
};

std::vector<std::string> Values(const Rig& rig, std::string_view event, std::string_view parameter) {
  std::vector<std::string> values;
  for (const Json& parameters : rig.Events(event)) values.push_back(parameters[parameter].ToText());
  return values;
}

TEST(MainRoadTest, ANewPlayerGoesFromTheSplashToTheFirstStarsAndFindsThemAgain) {
  Rig rig;
  rig.Launch();
  Bot(rig).PlayUntil([&] { return rig.Find("CaseNavigationTutorial") != nullptr; });
  EXPECT_THAT(rig.Stack(), ElementsAre("Home", "CaseHome"));

  // How many stars the play earns is not fixed, so the number is read here and the owned and
  // consumable counts below must equal it.
  const Json stars = rig.Get("star_level_0_1_1");
  EXPECT_GT(stars.AsInt(), 0);
  const std::pair<const char*, Json> stored[] = {
      {"custom_splash_init", 1},      {"start_case", "case_0"},
      {"start_level", "level_0_1_1"}, {"pass_level", "level_0_1_1"},
      {"lost_tutorial", 1},           {"lightning", 185},
      {"star_owned_case_0", stars},   {"star_consumable_case_0", stars},
      {"star_count_case_0", 15},      {"dialogue_ready_case_0", ""},
  };
  // Compared as dumped text, where a number and a string of the same digits still differ by their
  // quotes.
  for (const auto& [key, value] : stored) EXPECT_EQ(rig.Get(key).Dump(), value.Dump()) << key;
  EXPECT_EQ(Strings::Split(rig.Get("dialogue_complete_case_0").AsString(), ',').size(), 2);

  EXPECT_THAT(Values(rig, "splash_init", "data"), ElementsAre("1"));
  EXPECT_THAT(Values(rig, "pass_level_case", "data"), ElementsAre("case_0"));
  EXPECT_THAT(Values(rig, "pass_play_level", "data"),
              ElementsAre("XiaoShiDeTa_1_start", "XiaoShiDeTa_1_end"));
  EXPECT_THAT(Values(rig, "show_tutorial_dialog", "step"), ElementsAre("1", "2"));
  EXPECT_THAT(Values(rig, "pass_level", "levelId"), ElementsAre("level_0_1_1"));
  EXPECT_EQ(Values(rig, "pass_level_all", "data").front(), "0_0_0_PT");
  EXPECT_THAT(rig.Sounds(), testing::IsSupersetOf({"bgm", "1", "scan", "discovery_clue", "game_complete"}));

  const Json clues = rig.Get("clue_owned_case_0");
  rig.Kill();
  // Ten periods of 120 bring ten lightning: 185 before the kill becomes 195, with one either way
  // allowed.
  rig.Away(10 * 120);
  rig.Launch();
  rig.WaitFor("btItem");
  EXPECT_THAT(rig.Stack(), ElementsAre("Home"));
  EXPECT_EQ(rig.Get("clue_owned_case_0"), clues);
  EXPECT_EQ(rig.Get("star_owned_case_0"), stars);
  EXPECT_NEAR(rig.Get("lightning").AsInt(), 195, 1);
  EXPECT_THAT(rig.Errors(), IsEmpty());
}

struct Player {
  const char* language;
  int navigationScheme;
  float canvasHeight;
  bool arrestsInnocentsFirst;
  std::uint64_t seed;
};

class WholeCasesTest : public testing::TestWithParam<Player> {
 protected:
  // The members below are built before this body runs, and in their order: the bot needs the rig,
  // and the proofreader needs both.
  WholeCasesTest() {
    rig.Launch();
    bot.arrestsInnocentsFirst = GetParam().arrestsInnocentsFirst;
  }

  Rig rig{{.language = GetParam().language,
           .seed = GetParam().seed,
           .canvasHeight = GetParam().canvasHeight,
           .remoteValues = Json().Set("navigationScheme", GetParam().navigationScheme)}};
  Bot bot{rig};
  Proofreader proofreader{rig, bot};
};

TEST_P(WholeCasesTest, ANewPlayerWinsEveryLevelAndSolvesAllTwelve) {
  for (int number = 0; number < 12; ++number) {
    SCOPED_TRACE(number);
    bot.Solve(number);
    const CaseConfig& solved = *CaseManager::Instance()->caseConfig;
    // Stops here if the manager is on another case, as the checks below would then read the wrong
    // levels and clues.
    ASSERT_EQ(CaseNumber(solved.caseName), number);
    for (const auto& level : solved.levelList->list) {
      EXPECT_THAT(Values(rig, "pass_level", "levelId"), Contains(level->Id()));
    }
    for (const auto& clue : solved.clueList->list) {
      if (const auto suspect = clue.As<SuspectsClue>()) {
        // A prisoner must always end up arrested, an innocent only if this player's bot arrests
        // innocents first. For the first player below, that leaves every innocent free.
        EXPECT_EQ(suspect->IsArrest(), suspect->isPrisoner || bot.arrestsInnocentsFirst) << suspect->Id();
      }
    }
  }
  EXPECT_TRUE(rig.FindTouchable("btReturn")) << "the notice that there are no more cases";
  EXPECT_THAT(rig.Sounds(), testing::Not(Contains("time_up"))) << "every game can be won in its time";
  EXPECT_THAT(proofreader.overflowing, IsEmpty());
  EXPECT_THAT(rig.Errors(), IsEmpty());
}

// The language names each instance, so no two players here may share one.
INSTANTIATE_TEST_SUITE_P(Players, WholeCasesTest,
                         testing::Values(Player{"English", 1, 1280, false, 1},
                                         Player{"ChineseSimplified", 2, 1600, true, 2},
                                         Player{"ChineseTraditional", 1, 1440, true, 3}),
                         [](const auto& instance) { return instance.param.language; });

}  // namespace
