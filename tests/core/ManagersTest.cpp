/*
 * Checks how the core managers store, count and report, by setting preferences, launching the game
 * and reading back values, events and sounds. Launch ends a run that is still going, so calling it
 * again shows what survives from one run to the next, and rig.Away lets time pass in between.
 * Whatever a manager is to find at its start has to be set before the launch.
 */
#include <climits>

#include "CoreFixture.h"
#include "core/DayManager.h"
#include "core/GlobalConstant.h"
#include "core/PrefsUtil.h"
#include "core/PresetConfig.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/audio/AudioManager.h"
#include "core/audio/FeedbackHelper.h"
#include "core/player/LightningManager.h"
#include "platform/device/Clock.h"

using testing::ElementsAre;

namespace {

class ManagersTest : public CoreFixture {
 protected:
  static double SecondsToFull() {
    return LightningManager::Instance()->fullLightningTime.SecondsSince(app().Now());
  }

  // Loads the case again at each call, because Launch starts a new run and the assets of the
  // former one should not be used further.
  Ref<AnalyzableClue> FirstAnalysis() {
    for (const Ref<ClueConfig>& clue : LoadFirstCase()->clueList->list) {
      if (const auto analyzable = clue.As<AnalyzableClue>()) return analyzable;
    }
    return nullptr;
  }
};

TEST_F(ManagersTest, StoredListsAndLongsSurviveOddText) {
  rig.Set("list", ",a,,b,");
  rig.Set("long", "abc");
  Launch();
  EXPECT_THAT(PrefsUtil::GetStringList("list"), ElementsAre("a", "b"));
  PrefsUtil::AddStringListValue("list", "a");
  // Adding a value that is already there leaves the text untouched, stray commas included. The
  // first real change writes it back without the empty parts.
  EXPECT_EQ(app().store().GetString("list"), ",a,,b,");
  PrefsUtil::AddStringListValue("list", "c");
  PrefsUtil::RemoveStringListValue("list", "a");
  EXPECT_EQ(app().store().GetString("list"), "b,c");
  EXPECT_EQ(PrefsUtil::GetLong("long", 7), 7);
}

TEST_F(ManagersTest, DaysCountFromTheFirstOpeningAndTheDaysRevenueIsResetOncePerDay) {
  rig.clock().utcOffsetSeconds = 5 * 3600;
  const struct {
    int hoursAway;
    // The two turn at different moments: 10 hours after the first launch the revenue starts anew
    // while the tag still says day 1, and at 34 hours the tag says day 2.
    const char* tag;
    int revenue;
  } launches[] = {{0, "20310301-1", 0}, {8, "20310301-1", 9}, {2, "20310301-1", 0}, {24, "20310301-2", 0}};
  for (const auto& [hoursAway, tag, revenue] : launches) {
    rig.Away(hoursAway * 3600);
    Launch();
    EXPECT_EQ(DayManager::Instance()->GetDateAndDayTag(), tag);
    EXPECT_EQ(app().store().GetInt("total_ad_revenue_24"), revenue);
    // Leaves a mark for the next launch, which finds 9 if the day's revenue was kept and 0 if it
    // was reset.
    PrefsUtil::SetInt("total_ad_revenue_24", 9);
    rig.Frame();
  }
}

TEST_F(ManagersTest, StarsCostWhatTheirCaseAndLevelSay) {
  Launch();
  const PresetConfig& preset = *PresetConfig::Instance();
  // Each row holds the cost of a first star for levels 1, 2 and so on: in case 2 level 1 costs 205
  // and levels 2 and 3 cost 275.
  const std::pair<int, std::vector<int>> firstStars[] = {{0, {205, 205, 205, 205, 205, 205}},
                                                         {1, {205, 205}},
                                                         {2, {205, 275, 275}},
                                                         {3, {205, 275, 286, 286, 286}},
                                                         {4, {205, 275, 286, 317, 317, 317}},
                                                         {11, {205, 275, 286, 317, 352, 352}}};
  for (const auto& [caseIndex, costs] : firstStars) {
    for (int level = 1; const int cost : costs) EXPECT_EQ(preset.GetStarScore(caseIndex, 0, level++), cost);
  }

  const auto gained = preset.GetTargetStarProgress(2, 1, 100, 1000, 2);
  EXPECT_EQ(std::pair(gained.targetStar, gained.targetScore), std::pair(2, 200));
  const auto topped = preset.GetTargetStarProgress(0, 4, 0, 5000, 1);
  // The star count stops at 5 however high the score, and the score that goes with it is 3976.
  // From the fifth star on, the distance to the next is 0.
  EXPECT_EQ(std::pair(topped.targetStar, topped.targetScore), std::pair(5, 5000 - 1024));
  EXPECT_EQ(preset.GetDistanceNextStarScore(0, 5, 30, 1), 0);

  GlobalConstant::CurrentIsTutorial() = true;
  // Tests both sides of each step: 50 and 51 differ, 51 and 98 share a fill, and 100 starts again
  // from empty.
  for (const auto& [score, fill] : {std::pair{50, 0.5f}, {51, 0.62f}, {98, 0.62f}, {99, 0.99f}, {100, 0.f}}) {
    EXPECT_FLOAT_EQ(preset.GetStarProgress(7, 3, score, 4), fill) << score;
  }
}

TEST_F(ManagersTest, SpendsAndGrantsMoveTheFullMoment) {
  Launch();
  EXPECT_EQ(player().lightning, 180);
  // 20 are missing from the full 200, at 120 s each. Spending 20 more makes it 40 × 120 = 4800 s.
  EXPECT_NEAR(SecondsToFull(), 2400, 1);
  EXPECT_FALSE(player().UseLightning(181));
  EXPECT_FALSE(player().UseLight(1));
  EXPECT_TRUE(player().UseLightning(20));
  EXPECT_NEAR(SecondsToFull(), 4800, 1);
  player().AddLightning(75, true);
  // 160 + 75 goes past 200 and is kept, and the full moment becomes now. Spending 40 leaves 195,
  // so 5 × 120 = 600 s.
  EXPECT_EQ(player().lightning, 235);
  EXPECT_NEAR(SecondsToFull(), 0, 1);
  player().UseLightning(40);
  EXPECT_NEAR(SecondsToFull(), 600, 1);
}

TEST_F(ManagersTest, TimeAwayIsCreditedButNeverTakesAnything) {
  const auto in = [this](double seconds) { return rig.clock().Now().AddSeconds(seconds).ToString(); };
  const struct {
    int held;
    std::string fullAt;
    // With 5400 s to go, 5400 / 120 = 45 are missing, which gives 155. A player holding 190 keeps
    // them although the same sum gives less, and one above 200 is not cut down.
    int credited;
  } cases[] = {{150, in(5400), 155},
               {150, in(-1), 200},
               {235, in(-1), 235},
               {190, in(5400), 190},
               {150, "-1", 150},
               {150, "garbled", 200},
               {150, "9999-12-31 00:00:00.000", 150}};
  for (const auto& [held, fullAt, credited] : cases) {
    rig.Set("lightning", held);
    rig.Set("full_lightning_time", fullAt);
    rig.Launch();
    EXPECT_EQ(player().lightning, credited) << held << " until " << fullAt;
    rig.Kill();
  }
}

TEST_F(ManagersTest, WhileRunningOneLightningComesEvery75SecondsUpTo200) {
  rig.Set("lightning", 198);
  // Coarse frames make the long waits cheaper; the tolerance of 0.1 s below is two of them.
  rig.options.frameSeconds = 0.05f;
  Launch();
  rig.WaitUntil([] { return player().lightning == 199; }, 75);
  const double first = app().time().now;
  rig.WaitUntil([] { return player().lightning == 200; }, 80);
  EXPECT_NEAR(app().time().now - first, 75, 0.1);
  rig.Wait(200);
  EXPECT_EQ(rig.Get("lightning"), Json(200));

  // Running fills faster than the clock of time away, whose moment must not then be put off further.
  player().UseLightning(10);
  rig.WaitUntil([] { return player().lightning == 200; }, 800);
  // Spending 10 set the full moment 1200 s ahead, but running refills them in 750 s, so about 450
  // s are still left on it.
  ASSERT_GT(SecondsToFull(), 400);
  player().UseLightning(20);
  // 20 × 120 counted from now. Added to the old moment it would be about 2850.
  EXPECT_NEAR(SecondsToFull(), 2400, 1);
}

TEST_F(ManagersTest, RevenueMarksAreReportedAsTheyAreCrossed) {
  rig.Set("total_ad_revenue_48", "9000");
  rig.Set("total_user_video", 3);
  const auto earn = [this](int revenue) {
    // The count taken here separates the events of this call from earlier ones.
    const std::size_t before = rig.Events().size();
    BuriedPointHelper::Instance()->RemindPlus(revenue, "rewarded");
    rig.Frame();
    std::vector<std::string> names;
    for (const Json& event : rig.Events()) names.push_back(event["event"].AsString());
    return std::vector(names.begin() + static_cast<int>(before), names.end());
  };
  Launch();
  // The longer total starts at 9000 and reaches 21,000, while that of the day has only the new
  // 12,000, so it crosses one mark more.
  EXPECT_THAT(earn(12'000), ElementsAre("video_end_4", "ad_value24_001", "ad_value48_001", "ad_value48_001",
                                        "ad_value48_002"));

  rig.Away(49 * 3600);
  Launch();
  EXPECT_THAT(earn(20'000), ElementsAre("video_end_5", "ad_value24_002"));
  // The day's total already holds revenue, so adding INT_MAX would overflow. It stops at INT_MAX
  // instead.
  EXPECT_EQ(earn(INT_MAX).back(), "ad_value24_07");
  EXPECT_EQ(rig.Get("total_ad_revenue_24"), Json(INT_MAX));
}

TEST_F(ManagersTest, APassIsReportedOnceAndStepsAreNumberedAcrossRuns) {
  for (int run = 0; run < 2; ++run) {
    Launch();
    BuriedPointHelper::Instance()->PassLevel("level_0_1_1");
    BuriedPointHelper::Instance()->CaseSteps(2, BuriedPointHelper::kTutorial, "x");
    rig.Frame();
  }
  EXPECT_THAT(Sent("pass_level", "day"), ElementsAre("20310301-1"));
  // The second number counts the steps and goes on from 0 to 1 in the next run, while the pass
  // above is sent in the first run alone.
  EXPECT_THAT(Sent("pass_level_all", "data"), ElementsAre("2_0_8_x", "2_1_8_x"));
}

TEST_F(ManagersTest, AVoiceLineNeedsItsBundleAndIsCutOffByAnEffect) {
  Launch();
  // No bundle of this case has been loaded, so the line is silently left out. LoadFirstCase below
  // brings in the one that the second line needs.
  FeedbackHelper::PlayDialogue(CaseName::YuJiaZhiZui, "0", 1);
  EXPECT_THAT(rig.Sounds(), ElementsAre("bgm"));

  const std::string opening = LoadFirstCase()->dialogueList->list.front()->dialogueIndex;
  FeedbackHelper::PlayDialogue(CaseName::XiaoShiDeTa, opening, 2);
  FeedbackHelper::ArrestFailure(Gender::Female);
  AudioManager::Instance()->ToggleSound();
  // The sound is switched off by now, so this effect must be missing from the list.
  FeedbackHelper::CloseDoor();
  ASSERT_THAT(rig.Sounds(), ElementsAre("bgm", "2", "arrest_failure_female"));
  EXPECT_FALSE(rig.audio().played[0].stopped);
  // The voice line is cut off by the arrest's effect, while the music at index 0 plays on.
  EXPECT_TRUE(rig.audio().played[1].stopped);
}

TEST_F(ManagersTest, AnAnalysisKeepsItsClockAcrossRuns) {
  using State = AnalyzableClue::State;
  const auto stateAfterRelaunch = [this] {
    rig.Frame();
    Launch();
    return FirstAnalysis()->GetState();
  };
  Launch();
  FirstAnalysis()->SetCompleteDateTime(std::nullopt);
  EXPECT_EQ(stateAfterRelaunch(), State::UnAnalyzed);
  // The moment is stored and not the seconds left, so 60 s away are enough to complete the
  // analysis without the game running.
  FirstAnalysis()->SetCompleteDateTime(app().Now().AddSeconds(60));
  EXPECT_EQ(stateAfterRelaunch(), State::Analyzing);
  rig.Away(60);
  EXPECT_EQ(stateAfterRelaunch(), State::Completed);

  const Ref<AnalyzableClue> clue = FirstAnalysis();
  EXPECT_EQ(clue->Id(), "clue_0_2_" + clue->clueIndex);
  PrefsUtil::AddStringListValue("clue_unlock_case_0", clue->Id());
  // The stored unlock outranks the clock, which by itself would still say Completed.
  EXPECT_EQ(clue->GetState(), State::UnLock);
}

}  // namespace
