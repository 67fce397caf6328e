/*
 * Plays through the app's screens as a player would: the splash, the currency counters and reward
 * dialogs, settings, the name editor and the debug panel. Tests set options before a launch, tap
 * nodes by name, and then check texts, the panel stack, stored values, reported events and opened
 * addresses. Those about the splash start with rig.Launch and stay there, while the others use the
 * fixture's Launch, after which the stack is empty. Stored values outlast rig.Kill, which the
 * tests with two runs rely on.
 */
#include "CoreFixture.h"
#include "core/EventManager.h"
#include "core/RemoteConfigManager.h"
#include "core/TaskManager.h"
#include "core/TestManager.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/UIPanel_Splash.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "core/ui/settings/WordTree.h"
#include "platform/assets/Localization.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ScreensTest : public CoreFixture {
 protected:
  // The cover going up marks the end of the splash, measured on the app's own clock.
  double SecondsUntilTheDoorsClose() {
    const double start = app().time().now;
    rig.WaitUntil([] { return PanelSwitcher::Instance()->IsUp(); });
    return app().time().now - start;
  }

  void Retype(const std::string& name) {
    rig.Tap("inputPlayerName");
    // Twelve deletions are enough to clear the longest name typed here, which has eleven letters.
    for (int i = 0; i < 12; ++i) rig.Key("Backspace");
    if (!name.empty()) rig.Type(name);
  }
};

TEST_F(ScreensTest, TheSplashTakesThreeSecondsAndCountsLaunches) {
  for (int run = 0; run < 2; ++run) {
    rig.Launch();
    EXPECT_NEAR(SecondsUntilTheDoorsClose(), 3, 0.1);
    rig.Kill();
  }
  EXPECT_THAT(Sent("splash_init", "data"), ElementsAre("1", "2"));
  // Two launches but one report: the language is chosen by the system only on the first, whereas
  // the launch counter goes on from its stored value.
  EXPECT_THAT(Sent("choose_by_system", "language"), ElementsAre("English"));
}

TEST_F(ScreensTest, TheSplashWaitsForLoadsAndForTheAgeNotice) {
  rig.Launch();
  TaskManager::Status load;
  // Keeping the status leaves the load pending, so after four seconds, past the usual three, the
  // bar still stands at 0.6.
  TaskManager::Instance()->Add([&](TaskManager::Status status) { load = status; });
  rig.Wait(4);
  EXPECT_FLOAT_EQ(rig.Find("ivProgress")->GetComponent<Image>()->fillAmount(), 0.6f);
  Tap("btAgeTip");
  load.Finish();
  // The load is done by now, so it is the open notice alone that holds the splash for these five
  // seconds.
  rig.Wait(5);
  rig.Tap("btClose");
  EXPECT_NEAR(SecondsUntilTheDoorsClose(), 0.35, 0.08);
}

TEST_F(ScreensTest, AnOldVersionCanOnlyWriteOrQuit) {
  // Must be set before the launch. The app's version code is 1, as the mail's subject shows, and
  // so lies below this minimum.
  rig.options.remoteValues = Json::Members{{"minAvailableVersionCode", 2}, {"starScoreLow", true}};
  rig.Launch();
  rig.Wait(6);
  EXPECT_TRUE(TestManager::Instance()->starScoreLow);
  Tap("btEmail");
  // Writing a mail doesn't get the player past the notice.
  EXPECT_TRUE(panels().IsTop(UIPanelName::VersionTip));
  EXPECT_THAT(rig.OpenedUrls(),
              ElementsAre("mailto:feedback@example.org?subject=%E5%8F%8D%E9%A6%88%E6%9D%A5%E8%87%AA"
                          "Lamplight%20Files%0A1.0.0%281%29%0ATest%20rig%28Headless%29"));
  rig.Tap("btExit");
  EXPECT_FALSE(rig.running());

  // Offline, the same version gets through the splash in the usual time, as the minimum is a
  // remote value.
  rig.SetOnline(false);
  rig.Launch();
  EXPECT_NEAR(SecondsUntilTheDoorsClose(), 3, 0.1);
}

TEST_F(ScreensTest, ThePrivacyNoticeIsAskedOnce) {
  rig.Launch();
  // A load that never finishes keeps the splash open for the whole test.
  TaskManager::Instance()->Add([](TaskManager::Status) {});
  const auto splash = panels().GetTopUIPanel().As<UIPanel_Splash>();
  int passed = 0;
  splash->CheckPrivacy([&] { ++passed; });
  rig.Wait(1);
  EXPECT_EQ(passed, 0);
  Tap("btYes");
  // The consent just given is remembered, so this callback runs without a question: one from the
  // tap and one from here make two.
  splash->CheckPrivacy([&] { ++passed; });
  EXPECT_EQ(passed, 2);
}

TEST_F(ScreensTest, CountersCountUpAndAreNeverStale) {
  Launch();
  rig.Tap("topDiamond/btAdd");
  // Read right after the tap, while the text is still on its way to 20.
  EXPECT_LT(std::stoi(rig.Text("tvDiamond")), 20);
  Tap("topDiamond/btAdd");
  EXPECT_EQ(rig.Text("tvDiamond"), "40");

  Node& counter = *rig.Find("topDiamond");
  // The diamonds are spent while the counter is inactive, so it must catch up on being activated:
  // 40 - 15 = 25, with no time to count.
  counter.SetActive(false);
  player().UseDiamond(15);
  counter.SetActive(true);
  EXPECT_EQ(rig.Text("tvDiamond"), "25");
}

TEST_F(ScreensTest, TheRewardFliesInTenStepsWithTouchesBlocked) {
  Launch();
  const std::string home = rig.Find("topLightning")->Path();
  const Vec2 place = rig.Find("topLightning")->worldPosition();
  Tap("topLightning/btAdd");
  EXPECT_EQ(rig.Text("tvTime"), "01:13");
  Tap("btGet");
  rig.Wait(3);
  EXPECT_EQ(player().lightning, 180) << "there is no video to show";

  std::vector<int> steps;
  player().onLightningValueChanged.Connect(&app(), [&](int value) { steps.push_back(value); });
  // From here on the reward is granted without a video: 40 on top of 180, in ten steps of 4.
  TestManager::Instance()->blockAd = true;
  Tap("btGet");
  EXPECT_THAT(steps, IsEmpty());
  // The counter is moved into the dialog for the flight and must afterwards return to its old
  // parent and position.
  EXPECT_THAT(rig.Find("topLightning")->Path(), HasSubstr("UIPanel_AddLightning"));
  EXPECT_FALSE(rig.FindTouchable("btExit"));
  rig.Wait(2);
  EXPECT_THAT(steps, ElementsAre(184, 188, 192, 196, 200, 204, 208, 212, 216, 220));
  EXPECT_FALSE(rig.Find("tvTime"));
  EXPECT_EQ(rig.Find("topLightning")->Path(), home);
  EXPECT_EQ(rig.Find("topLightning")->worldPosition(), place);
  Tap("btExit");
  EXPECT_THAT(rig.Stack(), IsEmpty());
}

TEST_F(ScreensTest, ADialogClosedUnderItsRewardLosesNothing) {
  Launch();
  TestManager::Instance()->blockAd = true;
  UIPanelHelper::Instance()->PushLightningNotEnough();
  rig.Wait(1);
  Tap("btGet");
  rig.Wait(0.5);
  // Pops the dialog in mid-flight, while it holds the counter. The whole reward must still arrive,
  // and the counter must be back in place and touchable.
  panels().Pop();
  rig.Wait(3);
  EXPECT_EQ(rig.Text("tvLightning"), "220");
  EXPECT_TRUE(rig.FindTouchable("topLightning/btAdd"));
}

TEST_F(ScreensTest, TheStarShortageChangesTabOnlyUnderSchemeTwo) {
  Launch();
  std::vector<int> tabs;
  EventManager::Instance()->AddListener("ChangeTab", &app(), [&](const std::string&, const Args& args) {
    tabs.push_back(args.at(0).Get<int>());
  });
  for (const int scheme : {1, 2}) {
    RemoteConfigManager::Instance()->NavigationScheme = scheme;
    UIPanelHelper::Instance()->PushStarNotEnough();
    rig.Wait(1);
    Tap("btContinue");
    EXPECT_THAT(rig.Stack(), IsEmpty());
  }
  // One entry for two rounds: under scheme 1 the button just closes the dialog, under scheme 2 it
  // also asks for tab 0.
  EXPECT_THAT(tabs, ElementsAre(0));
}

TEST_F(ScreensTest, SettingsOutlastTheRun) {
  Launch();
  // Sound is tapped twice and ends up on, music once and stays off, which the second run checks.
  for (const char* button : {"topSettings", "btMusic", "btSound", "btSound", "btTerms", "btLanguage"})
    Tap(button);
  Tap("ChineseTraditional");
  rig.WaitUntil([] { return panels().IsTop(UIPanelName::Language); });
  EXPECT_TRUE(rig.Find("ChineseTraditional/ivSelected"));
  EXPECT_FALSE(rig.Find("English/ivSelected"));
  EXPECT_THAT(Sent("chang_sound", "enable"), ElementsAre("False", "True"));
  EXPECT_THAT(rig.OpenedUrls(), ElementsAre("https://lamplight.example.org/terms_zh.html"));
  EXPECT_FALSE(rig.Events("download_module").empty());
  EXPECT_EQ(rig.Get("all_download"), Json(1));

  rig.Kill();
  // Leaves only the second run's sounds to compare, so that music starting despite the setting
  // would show up.
  rig.audio().played.clear();
  Launch();
  Tap("topSettings");
  EXPECT_EQ(rig.Text("title"), "設定");
  EXPECT_TRUE(rig.Find("ivMusicOff"));
  EXPECT_THAT(rig.Sounds(), ElementsAre("show_dialog"));
}

TEST_F(ScreensTest, OnlyAFitNameIsKept) {
  Launch();
  Tap("topSettings");
  Tap("btPlayName");
  // Nothing, eleven letters and a listed word in mixed case are each refused with a tip of their
  // own, and none of them is stored.
  for (const auto& [typed, tip] : {std::pair{"", "empty"}, {"abcdefghijk", "tip"}, {"a ShIt", "sensitive"}}) {
    Retype(typed);
    Tap("btOk");
    EXPECT_EQ(rig.Text("tvTip"), app().localization().Translate(std::string("ui/edit_player_name/") + tip));
  }
  EXPECT_EQ(rig.Get("player_name"), Json());

  // The space, the brackets and the exclamation mark are dropped, leaving "Jo林7". Typing alone
  // already clears the last tip.
  Retype("Jo 林<7>!");
  EXPECT_FALSE(rig.Find("tvTip"));
  Tap("btOk");
  EXPECT_EQ(rig.Text("tvPlayerName"), "Jo林7");
  EXPECT_EQ(rig.Get("player_name"), Json("Jo林7"));
}

TEST(WordTreeTest, FindsWordsAnywhereAndIgnoresEmptyEntries) {
  // An empty entry taken as a word would match every name, and a line break kept on the last word
  // would stop it from matching. "ab" is found through the single letter B, whatever its case.
  const WordTree words("|abc||B|坏蛋\n");
  for (const char* name : {"ab", "xABCx", "大坏蛋"}) EXPECT_TRUE(words.Finds(name)) << name;
  for (const char* name : {"a", "ac", "坏人"}) EXPECT_FALSE(words.Finds(name)) << name;
}

TEST_F(ScreensTest, TheDebugPanelSwitchesActsAndErases) {
  rig.options.settings.Set("testMode", true);
  rig.options.canvasHeight = 1600;
  Launch();
  panels().Push(UIPanelName::Test);
  for (const char* button : {"unlockLevel", "btUseLightning", "revenue", "referrer"}) Tap(button);
  EXPECT_TRUE(TestManager::Instance()->unlockLevel);
  // Given by its path because the home screen's counter has a node of the same name. 180 less the
  // 20 just used gives 160.
  EXPECT_EQ(rig.Text("UIPanel_Test/safeArea/bar/tvLightning"), "体力：160/200");
  EXPECT_EQ(rig.Get("total_ad_revenue_24"), Json(10'000));
  EXPECT_THAT(rig.LogLines(), Contains(HasSubstr("campaign_name: sample")));

  Tap("btDeleteAllKey");
  // Erasing also resets the running player, not just the stored keys.
  EXPECT_EQ(player().lightning, 180);
  EXPECT_EQ(rig.Get("total_ad_revenue_24"), Json());
  Tap("permission");
  Tap("btRetry");
  EXPECT_THAT(rig.Stack(), IsEmpty());
}

TEST_F(ScreensTest, ALevelStartedFromTheDebugPanelIsUncovered) {
  Launch();
  panels().Push(UIPanelName::Test);
  Tap("games/study");
  // Fails by running out of time if the level is pushed but the doors stay shut over it.
  rig.WaitUntil([] { return !PanelSwitcher::Instance()->IsUp(); });
  EXPECT_TRUE(panels().IsTop(UIPanelName::Game));
}

TEST_F(ScreensTest, EveryDialogFitsInEveryLanguage) {
  using enum UIPanelName;
  for (const char* language : {"English", "ChineseSimplified", "ChineseTraditional"}) {
    rig.options.language = language;
    Launch();
    // Ten full-width characters, one fewer than the length the name editor refuses, to strain the
    // texts that contain the name.
    app().localization().SetToken("PlayerName", "一二三四五六七八九十");
    const Ref<ClueConfig> clue = LoadFirstCase()->clueList->list.front();
    for (const UIPanelName name :
         {AddLightning, LightningNotEnough, StarNotEnough, NewClue, VersionTip, NetworkError, Privacy,
          PassPlot, Permission, Setting, Language, EditPlayerName, Test, Splash}) {
      // The clue dialog needs a clue to show; the others are all given a plain true.
      panels().Push(name, name == NewClue ? Args{clue} : Args{true});
      rig.Wait(1);
      EXPECT_THAT(rig.Overflowing(), IsEmpty()) << language;
      panels().Pop();
      rig.Wait(0.5);
    }
  }
  // Checked after the loops, so it covers the dialogs of all three languages.
  EXPECT_THAT(rig.Errors(), testing::Not(Contains(HasSubstr("ui/"))))
      << "a missing text or a broken template";
}

}  // namespace
