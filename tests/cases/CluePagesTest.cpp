/*
 * Drives the identify, analyze and suspects pages of a case's hub through taps and simulated time.
 * SetUp launches the app, and Enter() builds a hub node with the three managers for one case.
 * Open() puts a page into it; a test then hands out clues, stars or lightning, taps, and reads
 * back nodes, preferences and sent events. After giving clues to an open page, the tests call
 * UpdateData() to bring it up to date.
 */
#include "cases/hub/analyze/UIElement_Analyze.h"
#include "cases/hub/identify/UIElement_Identify.h"
#include "cases/hub/suspects/UIElement_Suspects.h"
#include "cases/progress/CaseClueManager.h"
#include "cases/progress/CaseDialogueManager.h"
#include "cases/progress/CaseManager.h"
#include "core/CoreFixture.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "platform/assets/Localization.h"
#include "platform/base/Strings.h"
#include "services/ads/ConsentManager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// One page of the first case's hub, with the case's managers and nothing else around it.
class CluePages : public CoreFixture {
 protected:
  void SetUp() override {
    rig.Set("ad_consent", 1);
    Launch();
    Enter(LoadFirstCase());
  }

  // Can be called again for another case. The old hub is destroyed and a frame run before the new
  // managers are added, because clues() and wallet() reach the managers through one global
  // Instance(). config is set before the Init calls that take it.
  void Enter(Ref<CaseConfig> caseConfig) {
    if (_frame) _frame->Destroy();
    rig.Frame();
    config = std::move(caseConfig);
    _frame = &panels().basicContent->AddChild("Hub");
    _frame->SetSize({720, 1000});
    _frame->AddComponent<CaseDialogueManager>().Init(config, config->levelList);
    _frame->AddComponent<CaseClueManager>().Init(config);
    _frame->AddComponent<CaseManager>().Init(0, config, _frame, _frame, nullptr);
  }

  template <class Page>
  Page& Open(const std::string& path) {
    // Pages pile up in the same hub: opening a second one does not close the first, which lets one
    // test measure all three together. They last until the next Enter().
    auto& page = ResManager::Instantiate<Page>("UIPanel/Panel/Element/CaseHome/" + path, *_frame);
    page.Init();
    page.UpdateData();
    rig.Frame(2);
    return page;
  }
  UIElement_Identify& OpenIdentify() { return Open<UIElement_Identify>("Identify/UIElement_Identify"); }
  UIElement_Analyze& OpenAnalyze() { return Open<UIElement_Analyze>("Analyze/UIElement_Analyze"); }
  UIElement_Suspects& OpenSuspects() { return Open<UIElement_Suspects>("Suspects/UIElement_Suspects"); }

  /// Gives the player the case's first clues of a kind.
  template <class Clue>
  std::vector<Ref<Clue>> Own(std::size_t most = SIZE_MAX) {
    std::vector<Ref<Clue>> owned;
    for (const Ref<ClueConfig>& clue : config->clueList->list) {
      // Clues come in the order of the list. One already owned is handed over again, so a second
      // call can serve just to list the clues.
      if (!clue.As<Clue>() || owned.size() == most) continue;
      clues().CollectionClue(clue);
      owned.push_back(clue.As<Clue>());
    }
    return owned;
  }

  void KnowAllAboutTheSuspects() {
    // Keeps SuspectsTutorial away, which otherwise appears with the first suspect.
    PrefsUtil::SetInt(PrefsKeys::HomeSuspectsTutorial, 1);
    Own<PrisonerClue>();
    for (const auto& suspect : Own<SuspectsClue>()) {
      PrefsUtil::AddStringListValue(PrefsKeys::SuspectsClueChat(config->Id()), suspect->Id());
      for (const auto& feature : suspect->specialFeaturesList) clues().CollectionSpecialFeatures(feature);
    }
  }

  /// Waits for a panel to open, and closes it as if the player had been through it.
  void Pass(UIPanelName panel) {
    rig.WaitUntil([&] { return panels().IsTop(panel); });
    rig.Wait(2);
    panels().Pop();
    rig.Wait(2);
  }

  static CaseClueManager& clues() { return *CaseClueManager::Instance(); }
  static CaseManager& wallet() { return *CaseManager::Instance(); }

  Ref<CaseConfig> config;

 private:
  Ref<Node> _frame;
};

TEST_F(CluePages, TheGridKeepsSixCellsAndIsRebuiltOnlyForANewClue) {
  auto& page = OpenIdentify();
  const auto& cards = page.uiElementIdentifiableClueList->identifiableClueItemList;
  EXPECT_EQ(rig.FindAll("Slot").size(), 6u);
  EXPECT_TRUE(rig.Find("emptyNote"));

  Own<IdentifiableClue>(1);
  page.UpdateData();
  // The card itself is kept for comparison, so a card rebuilt for the same clue would fail below.
  // It takes one of the six cells, which leaves five empty.
  const auto card = cards.at(0);
  page.UpdateData();
  rig.Frame();
  EXPECT_THAT(cards, ElementsAre(card));
  EXPECT_EQ(rig.FindAll("Slot").size(), 5u);
  EXPECT_FALSE(rig.Find("emptyNote"));
}

TEST_F(CluePages, AClueIsUnlockedCheckedAndLookedAt) {
  const auto clue = Own<IdentifiableClue>(1).at(0);
  // With no unlock dialogue the page stays on top after the unlock, so the next tap reaches it.
  clue->unlockDialogue = nullptr;
  auto& page = OpenIdentify();
  Tap("btUnlock");
  Pass(UIPanelName::StarNotEnough);
  EXPECT_FALSE(clue->IsUnlock());

  wallet().AddStar(1);
  Tap("btUnlock");
  player().SetLightning(0);
  Tap("btCheck");
  // Unlocking took the one star. The check takes lightning instead, 10 of it as 50 becomes 40
  // below, and opens no game at 0.
  EXPECT_EQ(wallet().starConsumable, 0);
  Pass(UIPanelName::LightningNotEnough);

  player().SetLightning(50);
  Tap("btCheck");
  Pass(UIPanelName::Game);
  page.UpdateData();
  EXPECT_EQ(player().lightning, 40);
  EXPECT_EQ(rig.WaitFor("btCheck").GetComponent<CanvasGroup>()->alpha(), 1)
      << "a lost game can be tried again";

  // Collecting the game's result stands in for winning it. The second UpdateData() shows that the
  // end event is sent just once.
  const auto result = clue->miniGameConfig->clueConfig;
  clues().CollectionClue(result);
  page.UpdateData();
  page.UpdateData();
  const std::string prefix = "XiaoShiDeTa_1_" + clue->clueIndex;
  EXPECT_THAT(Sent("pass_identification", "data"),
              ElementsAre(prefix + "_start", prefix + "_start", prefix + "_end"));
  EXPECT_EQ(rig.Find("picture/image")->GetComponent<Image>()->sprite(), result->GetTranslationImage());
  Tap("btLook");
  Pass(UIPanelName::Dialogue);
  EXPECT_THAT(PrefsUtil::GetStringList(PrefsKeys::CaseDialogueComplete(config->Id())),
              ElementsAre(result->collectionDialogueConfig->Id()));
}

TEST_F(CluePages, AnAnalysisCountsDownSpeedsUpAndFinishesByItself) {
  const auto clue = Own<AnalyzableClue>(1).at(0);
  clue->startDialogueConfig = nullptr;
  // Not shown one to one: 1000 comes out as 13:19, which is 799 seconds, where 1000 seconds would
  // be 16:40.
  clue->waitTime = 1000;
  ConsentManager::Instance()->InitManager();
  auto& card = *OpenAnalyze().uiElementAnalyzableClueList->analyzableClueItems.at(0);
  Tap("btStart");
  EXPECT_EQ(rig.Text("tvTime"), "00:13:19");
  EXPECT_THAT(rig.Text("AnalyzableTutorial/content/bubble"), testing::HasSubstr("13m 19s"));
  Tap("AnalyzableTutorial/veil");
  EXPECT_FALSE(rig.Find("AnalyzableTutorial"));
  EXPECT_EQ(rig.Get("home_analyzable_tutorial").ToText(), "1");

  const Vec2 time = card.timeContent->WorldBounds().center();
  rig.Press(time);
  EXPECT_THAT(rig.Text("tipContent"), testing::HasSubstr("13m 18s"));
  rig.Release(time);
  EXPECT_FALSE(rig.Find("tipContent"));

  Tap("btAccelerate");
  Tap("btCollect");
  EXPECT_EQ(rig.Text("tvMultiple"), "4");
  EXPECT_EQ(rig.Text("tvAccelerating"), "Speed ×2");
  const auto before = *card.GetAnalysisTime();
  // Halving what is left would show under 7 minutes. Doubling the speed makes the time fall faster
  // instead: 5 seconds of waiting take off about 10000 ms.
  EXPECT_GT(before, std::chrono::minutes(12)) << "the time shown does not jump";
  rig.Wait(5);
  EXPECT_NEAR((before - *card.GetAnalysisTime()).count(), 10000, 100);

  rig.Press(time);
  // 400 seconds at double speed cover 800, more than the 13 minutes left, so the analysis ends
  // while the finger is still down, and the tip must go without a release.
  rig.Away(400);
  rig.Frame();
  EXPECT_FALSE(rig.Find("tipContent"));
  rig.Release(time);
  Tap("btFinish");
  Pass(UIPanelName::StarNotEnough);
  EXPECT_THAT(Sent("pass_clue_analysis", "data"), Contains("XiaoShiDeTa_2_" + clue->clueIndex + "_end"));

  wallet().AddStar(1);
  Tap("btFinish");
  rig.WaitUntil([] { return panels().IsTop(UIPanelName::Dialogue); });
  EXPECT_EQ(card.btAuto, card.btLook);
}

TEST_F(CluePages, TimeInWordsFollowsTheLanguage) {
  using namespace std::chrono_literals;
  // Whole days are dropped, so 25 hours read 1h. The zero minutes are left out, while the zero
  // seconds of the Chinese example stay, and 5.9 seconds are cut to 5, not rounded.
  EXPECT_EQ(UIElement_AnalyzableClueItem::GetTimeSpanFormat(25h + 5900ms), "1h 5s");
  app().localization().SetLanguage("ChineseSimplified");
  EXPECT_EQ(UIElement_AnalyzableClueItem::GetTimeSpanFormat(2min), "2分0秒");
}

TEST_F(CluePages, TheFirstSuspectIsPointedOutOnceAndThenQuestioned) {
  const auto suspect = Own<SuspectsClue>(1).at(0);
  auto& page = OpenSuspects();
  EXPECT_EQ(rig.FindAll("SuspectSlot").size(), 2u);
  EXPECT_TRUE(rig.Find("SuspectsTutorial"));
  int continued = 0;
  // Counts how often the page moves on: it must be once, even with a further update after the
  // tutorial has run out.
  page.navigAtion = [&] { ++continued; };
  rig.Wait(2.5);
  page.UpdateData();
  EXPECT_FALSE(rig.Find("SuspectsTutorial"));
  EXPECT_EQ(continued, 1);

  Tap("btReplay");
  Pass(UIPanelName::Dialogue);
  // A replay opens the dialogue without counting as the questioning; btChat, paid with a star,
  // does count.
  EXPECT_FALSE(suspect->IsChat());

  wallet().AddStar(1);
  Tap("btChat");
  rig.WaitUntil([] { return panels().IsTop(UIPanelName::Dialogue); });
  page.UpdateData();
  EXPECT_TRUE(suspect->IsChat());
  EXPECT_FALSE(rig.Find("btChat"));
}

TEST_F(CluePages, DossiersTurnAndShowOnlyKnownFeatures) {
  const auto suspects = Own<SuspectsClue>();
  // Only the last suspect has a known feature, and just one, so a single item may be found in the
  // open dossier.
  clues().CollectionSpecialFeatures(suspects.back()->specialFeaturesList.at(0));
  auto& page = OpenSuspects();
  const auto& dossiers = page.uiElementSuspectsClueDetailsList->suspectsClueDetailsItemList;
  rig.Tap(page.uiElementSuspectsClueList->suspectsClueItemList.back()->btPerson->node());
  EXPECT_NEAR(dossiers.back()->node().worldPosition().x, 0, 1);
  EXPECT_EQ(rig.FindAll("UIElement_SpecialFeaturesItem").size(), 1u);
  EXPECT_FALSE(rig.Find("btNext"));

  // The last of three dossiers is open, so two steps lead to the first, where btPrevious
  // disappears as btNext did at the end.
  rig.Tap("btPrevious");
  Tap("btPrevious");
  EXPECT_NEAR(dossiers.front()->node().worldPosition().x, 0, 1);
  EXPECT_FALSE(rig.Find("btPrevious"));
  Tap("btClose");
  EXPECT_TRUE(rig.FindTouchable("btPerson"));
}

TEST_F(CluePages, HeldEvidenceExplainsItselfWithinTheScreen) {
  KnowAllAboutTheSuspects();
  for (const auto& card : OpenSuspects().uiElementPrisonerClueList->prisonerClueItemList) {
    const Vec2 point = card->node().worldPosition();
    rig.Press(point);
    rig.Frame();
    // While held, the tip hangs under the page instead of the card; the last line of the loop
    // checks that it returns to its card.
    EXPECT_EQ(rig.Text("UIElement_Suspects/tipContent"),
              app().localization().Translate(card->prisonerClue->desc));
    // The screen is 720 wide with 0 in the middle, so the bubble has to lie between -360 and 360.
    EXPECT_GE(card->bubble->WorldBounds().min.x, -360);
    EXPECT_LE(card->bubble->WorldBounds().max.x, 360);
    rig.Release(point);
    EXPECT_FALSE(rig.Find("tipContent"));
    EXPECT_EQ(card->tipContent->parent(), &card->node());
  }
}

TEST_F(CluePages, OnlyTheDossierOffersAnArrestWhileASampleIsMissing) {
  KnowAllAboutTheSuspects();
  auto& page = OpenSuspects();
  EXPECT_FALSE(rig.Find("btArrest"));
  Tap("btPerson");
  EXPECT_TRUE(rig.FindTouchable("btArrest"));

  // With the analyzable clues owned, an arrest is offered for each of the three suspects, not just
  // in an open dossier.
  Own<AnalyzableClue>();
  page.UpdateData();
  EXPECT_TRUE(rig.Find("btPerson"));
  EXPECT_EQ(rig.FindAll("btArrest").size(), 3u);
}

TEST_F(CluePages, AWrongArrestCostsItsStarAndTheCulpritCanStillBeTaken) {
  KnowAllAboutTheSuspects();
  Own<AnalyzableClue>();
  // Two stars, so that one is left for the culprit after the wrong arrest has cost the other.
  wallet().AddStar(2);
  auto& page = OpenSuspects();
  const auto& cards = page.uiElementSuspectsClueList->suspectsClueItemList;
  const auto isCulprit = [](const auto& card) { return card->Clue->isPrisoner; };
  // Dereferenced at once, so the first case must have a culprit and at least one innocent.
  const auto innocent = *std::ranges::find_if_not(cards, isCulprit);
  const auto culprit = *std::ranges::find_if(cards, isCulprit);

  rig.Tap(innocent->btArrest->node());
  rig.WaitUntil([] { return panels().IsTop(UIPanelName::ArrestFailed); });
  rig.Wait(1);
  Tap("btContinue");
  rig.Wait(1);
  EXPECT_THAT(Sent("all_button", "position"), Contains("逮捕失败点击继续").Times(1));
  EXPECT_TRUE(innocent->notGuiltyContent->shown());
  EXPECT_FALSE(innocent->btArrest->shown());
  EXPECT_TRUE(innocent->btReplay->shown());
  EXPECT_EQ(wallet().starConsumable, 1);

  rig.Tap(culprit->btArrest->node());
  rig.WaitUntil([] { return panels().IsTop(UIPanelName::Dialogue); });
  page.UpdateData();
  EXPECT_TRUE(culprit->guiltyContent->shown());
  EXPECT_FALSE(rig.Find("btArrest"));
}

TEST_F(CluePages, EveryCaseFitsItsCardsInEveryLanguage) {
  const auto expectFit = [&] {
    for (const char* language : {"English", "ChineseSimplified", "ChineseTraditional"}) {
      app().localization().SetLanguage(language);
      rig.Frame(2);
      EXPECT_THAT(rig.Overflowing(), IsEmpty());
    }
  };
  auto& bundles = Sablecrest::ABManager::Inst();
  const auto caseList = ResManager::Load<CaseList>("Case/CaseList");
  for (const std::string& caseName : caseList->caseNameList) {
    SCOPED_TRACE(caseName);
    const std::string name = Strings::ToLower(caseName);
    // Bundle names are in lower case, unlike those in the list. Loading goes on over several
    // frames, so the case is fetched only once its bundle is there.
    bundles.LoadAssetBundleFormLocal(&app(), "case_" + name, {});
    rig.WaitUntil([&] { return static_cast<bool>(bundles.GetAssetBundle("case_" + name)); });
    bool loaded = false;
    Enter(caseList->GetItem(name, loaded));
    KnowAllAboutTheSuspects();
    // Each entry of the list is a ClueConfig, so this hands over the whole list and fills the
    // pages.
    Own<ClueConfig>();
    auto& identify = OpenIdentify();
    OpenAnalyze();
    // The dossiers are switched on by hand, with no card tapped, so that their texts are measured
    // as well.
    OpenSuspects().uiElementSuspectsClueDetailsList->node().SetActive(true);
    expectFit();

    // A checked clue's card takes the name of its result.
    for (const auto& clue : Own<IdentifiableClue>())
      PrefsUtil::AddStringListValue(PrefsKeys::CaseClueUnlock(config->Id()), clue->Id());
    identify.UpdateData();
    expectFit();
  }
}

}  // namespace
