/*
 * Plays the home screen, where each case is a tile that may be locked, new, solved or still to be
 * downloaded. The tests set up saved progress and the network, tap tiles or load cases, and check
 * the panel stack, the tiles and the loaded bundles. A case's content and its voices are separate
 * packs, and a failed load has to leave the player on Home.
 */
#include "cases/StoryFixture.h"
#include "cases/dialogue/UIElement_ClueItem.h"
#include "core/PrefsUtil.h"
#include "core/ResManager.h"
#include "core/ui/widgets/Extensions.h"
#include "core/ui/widgets/ScrollViewExtension.h"
#include "platform/assets/Localization.h"
#include "tools/bundles/ABManager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class HomeTest : public StoryFixture {
 protected:
  void TapTile(int index) {
    // Scrolls the tile to the middle first, since a tap on one outside the view would not reach
    // it; the frame lets the list move before the tap.
    ScrollView& list = *Tile(index).node().GetComponentInParents<ScrollView>();
    list.SetNormalizedPosition(ScrollViewExtension::CenterPoint(list, Tile(index).node()));
    rig.Frame();
    rig.Tap(Tile(index).btItem->node());
  }

  void Load(int index) {
    // Loads the case's configuration without entering it, hence the empty callback. The case
    // loaded before is dropped, so references into its configuration end here.
    Tile(index).creatAndSetCaseItem(Tile(index).icon().caseName, [](Ref<CaseConfig>) {});
    rig.WaitUntil([&] { return static_cast<bool>(Tile(index).caseConfig()); });
  }

  /// With the fourth case open, the first that has to be downloaded.
  void LaunchOffline() {
    // Progress and network are set before the launch, so the home screen starts with both.
    rig.Set("case_arrest_all_prisoner_case_2", 1);
    rig.SetOnline(false);
    LaunchHome();
  }
};

TEST_F(HomeTest, ANewPlayerIsTakenIntoTheFirstCaseOnlyOnce) {
  // Emptied, so the player counts as new. The plain Launch() is used because the game goes
  // straight on into the dialogue instead of staying on Home.
  rig.Set("pass_level", {});
  rig.Launch();
  WaitForPanel("Dialogue");
  EXPECT_THAT(rig.Stack(), ElementsAre("Home", "CaseHome", "Dialogue"));
  EXPECT_EQ(rig.Get("start_case"), Json("case_0"));
  EXPECT_EQ(rig.Get("star_count_case_0"), Json(15));

  rig.Quit();
  LaunchHome();
  rig.Wait(2);
  EXPECT_THAT(rig.Stack(), ElementsAre("Home"));
  EXPECT_FALSE(rig.Find("case_0/btItem/uiElementNewCaseTip"));
  EXPECT_TRUE(Tile(1).ivLock->shown());
}

TEST_F(HomeTest, OnePassedLevelOpensTheSecondCaseAndNoOther) {
  LaunchHome();
  EXPECT_TRUE(Tile(1).uiElementNewCaseTip->shown());
  TapTile(2);
  EXPECT_EQ(rig.Text("Toast"), Translation("toast/unlock"));
  rig.Wait(2);
  EXPECT_THAT(rig.Stack(), ElementsAre("Home"));
  TapTile(1);
  WaitForPanel("CaseHome");
  EXPECT_EQ(rig.Get("start_case"), Json("case_1"));
}

TEST_F(HomeTest, SolvingACaseStampsItOnceAndThenOpensTheNext) {
  LaunchHome();
  PrefsUtil::SetInt("case_arrest_all_prisoner_case_1", 1);
  const auto soundsBefore = rig.Sounds().size();
  UIElement_CaseList::UpdateData();
  rig.Wait(0.7);
  // This second update falls into the delay before the stamp, which appears between 0.7 and 1.0
  // seconds. It must not start another one: a single new sound is counted below.
  UIElement_CaseList::UpdateData();
  EXPECT_FALSE(Tile(1).ivCasePassed->shown());
  rig.Wait(0.3);
  EXPECT_TRUE(Tile(1).ivCasePassed->shown());
  EXPECT_FALSE(Tile(2).ivBg->shown());
  rig.Wait(1.5);
  EXPECT_EQ(Tile(1).ivCasePassed->node().scale(), Vec2(1));
  EXPECT_EQ(rig.Sounds().size(), soundsBefore + 1);
  EXPECT_FALSE(Tile(2).ivLock->shown());
  EXPECT_TRUE(Tile(2).uiElementNewCaseTip->shown());
}

TEST_F(HomeTest, TitlesFollowTheLanguageAndFit) {
  LaunchHome();
  for (const auto& [language, start] : {std::pair{"ChineseSimplified", "第一案："},
                                        {"ChineseTraditional", "第一案："},
                                        {"English", "Case 1："}}) {
    app().localization().SetLanguage(language);
    rig.Frame();
    EXPECT_THAT(Tile(0).tvCaseName->text(), testing::StartsWith(start));
    EXPECT_THAT(rig.Overflowing(), IsEmpty());
  }
}

TEST_F(HomeTest, EveryCasesTitleSequenceAndClueCardsFitTheirWords) {
  LaunchHome();
  for (int index = 0; index < std::ssize(UIElement_CaseList::CaseItemList()); ++index) {
    Load(index);
    const CaseConfig& config = *Tile(index).caseConfig();
    // A table as large as the screen takes this case's title and cards and is destroyed after the
    // check, so the next case is measured alone.
    Node& table = rig.root().AddChild("table");
    table.SetSize(rig.root().size());
    ResManager::Load<Template>(config.dialogueList->list.front()->titleAnimationPath)->Instantiate(table);
    for (const auto& clue : config.clueList->list) {
      ResManager::Instantiate<UIElement_ClueItem>("UIPanel/Panel/Element/Dialogue/ClueItem", table)
          .Init(clue);
    }
    for (const char* language : {"ChineseSimplified", "English"}) {
      app().localization().SetLanguage(language);
      rig.Frame();
      EXPECT_THAT(rig.Overflowing(), IsEmpty()) << config.Id();
    }
    table.Destroy();
  }
}

TEST_F(HomeTest, OnlyTheNewestCaseStaysLoaded) {
  LaunchHome();
  Load(0);
  Load(1);
  EXPECT_FALSE(Tile(0).caseConfig());
  EXPECT_FALSE(Sablecrest::ABManager::Inst().GetAssetBundle("case_xiaoshideta"));
  Load(0);
  EXPECT_FALSE(Tile(1).caseConfig());
  EXPECT_EQ(Tile(0).caseConfig()->levelList->list.size(), 3u);

  // A case's voices go with it.
  const auto& bundles = Sablecrest::ABManager::Inst();
  Load(3);
  // Load() waits for the configuration only. Without this wait the voices might not be loaded yet,
  // and their absence at the end would prove nothing.
  rig.WaitUntil([&] { return static_cast<bool>(bundles.GetAssetBundle("case_yujiazhizui_en")); });
  Load(4);
  rig.WaitUntil([&] { return static_cast<bool>(bundles.GetAssetBundle("case_guiyirenou_en")); });
  EXPECT_FALSE(bundles.GetAssetBundle("case_yujiazhizui"));
  EXPECT_FALSE(bundles.GetAssetBundle("case_yujiazhizui_en"));
}

TEST_F(HomeTest, ACaseThatDoesNotLoadLeavesThePlayerAtHome) {
  LaunchOffline();
  // Called directly instead of through a tap, so the case is entered although its pack cannot be
  // fetched offline.
  Tile(3).PushCaseHome(false, false, true);
  rig.WaitUntil([&] { return rig.Find("Toast"); });
  WaitForCover();
  EXPECT_THAT(rig.Stack(), ElementsAre("Home"));
  EXPECT_THAT(rig.Errors(), Contains(testing::HasSubstr("[Case]:ab包yujiazhizui加载失败")));
}

TEST_F(HomeTest, AMissingPackShowsTheErrorOfflineAndIsFetchedByTheNextTap) {
  LaunchOffline();
  TapTile(3);
  rig.WaitUntil([&] { return rig.Find("errorSign"); });
  // Five more seconds show that the failed download does not lead in later.
  rig.Wait(5);
  EXPECT_THAT(rig.Stack(), ElementsAre("Home"));

  rig.SetOnline(true);
  // Whichever of the content and the voices comes first, at most one more tap leads in.
  TapTile(3);
  rig.Wait(5);
  if (!IsOpen("CaseHome")) TapTile(3);
  WaitForPanel("CaseHome");
  EXPECT_FALSE(IsOpen("PassCaseLodeAudio"));
}

TEST_F(HomeTest, AMissingVoicePackIsFetchedOnTheWayIn) {
  rig.Set("case_arrest_all_prisoner_case_2", 1);
  LaunchHome();
  // Online, one tap is enough: the voice pack is fetched and the way goes on to the dialogue, and
  // the event names the pack that was fetched.
  TapTile(3);
  WaitForPanel("Dialogue");
  EXPECT_THAT(rig.Stack(), ElementsAre("Home", "CaseHome", "Dialogue"));
  EXPECT_EQ(rig.Events("download_home_audio").at(0)["case_3_audio"], Json("case_yujiazhizui_en"));
}

}  // namespace
