/*
 * Plays a case's hub and its guide through the rig, as a player would, and checks what panels,
 * tabs, tasks and events result. Most tests call Enter to launch the game and open the hub, write
 * progress with Own, Investigate or Arrest, then call ReopenGuide, because the guide has to be
 * built anew to show it. The preferences are the state that the helpers and the game share. The
 * accessors look up live panels, so they need Enter to have run, and those for the guide need it
 * to be the top panel.
 */
#include "cases/StoryFixture.h"
#include "cases/guide/UIPanel_CaseNavigation.h"
#include "cases/hub/UIPanel_CaseHome.h"
#include "cases/progress/CaseClueManager.h"
#include "cases/progress/CaseDialogueManager.h"
#include "cases/progress/CaseManager.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/player/PlayerManager.h"
#include "platform/base/Strings.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A player who has heard all of a case's dialogues, so that none gets between them and the hub.
class Hub : public StoryFixture {
 protected:
  // With the hub's tutorial marked as done, Enter ends with the guide open. The first-visit test
  // clears this key again before it enters.
  Hub() { rig.Set("case_navigation_tutorial", 1); }
  // Checks the exact number, so a test that provokes an error has to raise expectedErrors, and
  // also fails if that error does not come.
  void TearDown() override { EXPECT_THAT(Errors(), testing::SizeIs(expectedErrors)); }

  /// Without those of the downloads that run in the background.
  std::vector<std::string> Errors() const {
    auto errors = rig.Errors();
    std::erase_if(errors, [](const std::string& line) { return line.starts_with("[OnDemandAssetManager]"); });
    return errors;
  }

  // Replaces the whole set of remote values. Call it before Enter, which launches the game.
  void UseScheme(int scheme) { rig.options.remoteValues = Json().Set("navigationScheme", scheme); }

  /// Skips the opening, which also opens the guide unless the hub's tutorial is due.
  void Enter(int number = 0) {
    // The earlier cases have to count as solved: Enter(2) marks cases 0 and 1, and then stores
    // dialogue_2_0 as heard for case 2. All of it is written before the launch.
    for (int solved = 0; solved < number; ++solved)
      rig.Set(fmt::format("case_arrest_all_prisoner_case_{}", solved), 1);
    rig.Set(fmt::format("dialogue_complete_case_{}", number), fmt::format("dialogue_{}_0", number));
    LaunchHome();
    Tile(number).PushCaseHome(false, false, true);
    // The panel can be on the stack while the cover is still up, so both are waited for before
    // anything is touched.
    WaitForPanel("CaseHome");
    WaitForCover();
    rig.Wait(1);
  }

  void CloseGuide() {
    rig.Tap(rig.WaitFor("UIPanel_CaseNavigation/notebook/btClose"));
    rig.Wait(0.5);
  }

  /// Opens it anew, after progress that was made behind its back.
  void ReopenGuide() {
    // A dialogue left in the ready list could come up as soon as the guide closes and cover the
    // button that is tapped next.
    PrefsUtil::SetStringList(PrefsKeys::CaseDialogueReady(config().Id()), {});
    if (IsOpen("CaseNavigation")) CloseGuide();
    rig.Tap("btNavigation");
    WaitForPanel("CaseNavigation");
    rig.Wait(0.6);
  }

  // Writes the owned list directly, because CaseClueManager::CollectionClue would also make
  // dialogues ready. Owning a clue twice changes nothing, so this also serves to look up a clue
  // that is already owned. An unknown name throws.
  template <class Clue = ClueConfig>
  Ref<Clue> Own(const std::string& name) {
    for (const auto& clue : config().clueList->list) {
      if (clue->assetName() != name) continue;
      PrefsUtil::AddStringListValue(PrefsKeys::CaseClueOwned(config().Id()), clue->Id());
      return clue.As<Clue>();
    }
    throw RigFailure("no clue " + name);
  }

  /// Everything but the arrest.
  void Investigate() {
    const std::string id = config().Id();
    for (const auto& clue : config().clueList->list) {
      Own(clue->assetName());
      // Owning is not enough for these two kinds: without an entry in the unlock list their tasks
      // would stay open.
      if (clue.As<IdentifiableClue>() || clue.As<AnalyzableClue>()) {
        PrefsUtil::AddStringListValue(PrefsKeys::CaseClueUnlock(id), clue->Id());
      }
      // A suspect counts as finished when questioned, and the features that the interviews would
      // reveal are collected here, since no dialogue is played to grant them.
      if (const auto suspect = clue.As<SuspectsClue>()) {
        PrefsUtil::AddStringListValue(PrefsKeys::SuspectsClueChat(id), clue->Id());
        for (const auto& feature : suspect->specialFeaturesList)
          CaseClueManager::Instance()->CollectionSpecialFeatures(feature);
      }
    }
  }

  // Goes through the owned suspects, so Investigate has to come first. With none owned, the case
  // is still marked as solved but nobody is arrested.
  void Arrest() const {
    for (const auto& suspect : CaseClueManager::Instance()->GetOwnedSuspectsClueList()) {
      if (suspect->isPrisoner)
        PrefsUtil::AddStringListValue(PrefsKeys::SuspectsClueArrest(config().Id()), suspect->Id());
    }
    PrefsUtil::SetInt(PrefsKeys::CaseArrestAllPrisoner(config().Id()), 1);
  }

  void Solve() {
    Investigate();
    Arrest();
    ReopenGuide();
    rig.WaitFor("btNextCase");
    rig.Wait(1.5);
  }

  // The id is that of the clue a task is about, or the word "arrest" for the arrest. The guide
  // must be on top, as the tasks are read from it.
  void Follow(const std::string& taskId) {
    for (const auto& item : tasks()) {
      if (item->baseCaseNavigationBean().Id() == taskId) return rig.Tap(item->btButton->node());
    }
    throw RigFailure("no task " + taskId);
  }

  /// What each is about, with a tick before those that are done.
  std::vector<std::string> TaskLines() const {
    std::vector<std::string> lines;
    for (const auto& item : tasks()) {
      // A title may have several lines, of which the last is kept: "a\nb" gives "b".
      lines.push_back((item->isComplete() ? "✓ " : "") + Strings::Split(item->tvTitle->text(), '\n').back());
    }
    return lines;
  }

  UIPanel_CaseHome& hub() const { return *Ref(rig.root().GetComponentInChildren<UIPanel_CaseHome>()); }
  UIPanel_CaseNavigation& guide() const {
    return *UIPanelManager::Instance()->GetTopUIPanel().As<UIPanel_CaseNavigation>();
  }
  // This is the guide's own list and not a snapshot: it gets shorter when a finished task leaves.
  const std::vector<Ref<UIElement_NavigationItem>>& tasks() const {
    return guide().uiElementNavigationList->navigationItemList;
  }
  UIElement_LevelItem& card(int index) const {
    return *hub().uiElementCrimeScene->uiElementLevelList->levelItemList.at(index);
  }
  CaseConfig& config() const { return *hub().caseConfig; }
  // Changes the stored progress alone. The card keeps its old unlocked value until the hub unveils
  // it.
  void Unlock(int index) const {
    PrefsUtil::SetInt(PrefsKeys::LevelUnlock(card(index).levelConfig->Id()), 1);
  }

  int expectedErrors = 0;
};

TEST_F(Hub, FirstVisitLetsOnlyTheGuideButtonBeTouched) {
  // An empty value takes back the constructor's mark, so the tutorial is due and Enter leaves the
  // guide closed.
  rig.Set("case_navigation_tutorial", Json());
  Enter();
  EXPECT_THAT(rig.Stack(), ElementsAre("Home", "CaseHome"));
  EXPECT_FALSE(rig.FindTouchable("btBack"));
  EXPECT_FALSE(rig.FindTouchable("tabSuspects"));
  // Taken while the tutorial is up, to prove at the end that the button is back under tabLayout in
  // the same spot.
  const Vec2 place = hub().btNavigation->node().worldPosition();

  rig.Tap("btNavigation");
  rig.Wait(1.5);
  EXPECT_TRUE(rig.Find("tutorialTipContent"));
  EXPECT_EQ(rig.Get("case_navigation_tutorial"), Json(1));
  EXPECT_EQ(rig.Events("show_tutorial_dialog").at(0)["step"], Json("3"));

  CloseGuide();
  EXPECT_FALSE(rig.Find("CaseNavigationTutorial"));
  EXPECT_LT(Length(rig.WaitFor("tabLayout/btNavigation").worldPosition() - place), 0.01f);
  rig.Tap("btBack");
  rig.Wait(3);
  EXPECT_THAT(rig.Stack(), ElementsAre("Home"));
}

TEST_F(Hub, ALevelStartsOnlyWhenItIsOpenAndPaidFor) {
  Enter();
  CloseGuide();
  rig.Tap(card(0).node());
  // The second level is locked: the tap brings a toast and the selection stays on the first card.
  rig.Tap(card(1).node());
  EXPECT_TRUE(rig.Find("Toast"));
  EXPECT_TRUE(card(0).selected);

  // One less than the price. With 19 the start is refused, and with 20 it goes through and leaves
  // 0.
  PlayerManager::Instance()->SetLightning(19);
  rig.Tap("btStart");
  EXPECT_EQ(rig.Stack().back(), "LightningNotEnough");
  rig.Wait(1.5);
  rig.Tap("btExit");
  rig.Wait(1);

  PlayerManager::Instance()->SetLightning(20);
  rig.Tap("btStart");
  WaitForPanel("Game");
  EXPECT_EQ(PlayerManager::Instance()->lightning, 0);
  EXPECT_EQ(rig.Get("start_level"), Json("level_0_1_1"));
}

TEST_F(Hub, ALevelThatOpensIsUnveiledAndThenPointedAt) {
  UseScheme(2);
  Enter();
  // Done while the guide still covers the hub, so that the unveiling begins when the guide closes.
  Unlock(1);
  CloseGuide();
  // CloseGuide has already spent 0.5 s, so the card is still locked about 1.9 s after the tap and
  // open by about 3.1 s.
  rig.Wait(1.4);
  EXPECT_FALSE(card(1).unlocked);
  rig.Wait(1.2);
  EXPECT_TRUE(card(1).uiElementNewLevelTip->shown());
  ASSERT_TRUE(rig.Find("invitingHand"));
  EXPECT_LT(Length(rig.Find("navigationTutorial/content")->worldPosition() - card(1).node().worldPosition()),
            1);

  // Selecting the first card beforehand makes the checks below depend on the tap on the second
  // one, whichever was selected before.
  rig.Tap(card(0).node());
  rig.Tap(card(1).node());
  EXPECT_FALSE(card(0).selected);
  EXPECT_TRUE(card(1).selected);
  rig.Wait(0.3);
  EXPECT_FALSE(rig.Find("invitingHand"));
}

TEST_F(Hub, ShortOfStarsEveryUnfinishedLevelGetsAHand) {
  UseScheme(2);
  rig.Set("level_unlock_level_0_2_1", 1);
  rig.Set("level_unlock_level_0_3_1", 1);
  // Five stars finish a level. All three levels are open and the second is full, which leaves the
  // first and the third, hence the two hands expected below.
  rig.Set("star_level_0_2_1", 5);
  Enter();
  const auto mud = Own("mud");
  ReopenGuide();
  Follow(mud->Id());
  rig.Wait(2);
  EXPECT_TRUE(rig.Find("invitingHand"));
  EXPECT_EQ(rig.Stack().back(), "CaseHome");

  rig.Tap("btUnlock");
  rig.Wait(1.5);
  rig.Tap("btContinue");
  rig.Wait(1.2);
  EXPECT_EQ(rig.FindAll("invitingHand").size(), 2u);
  rig.Wait(2.5);
  EXPECT_EQ(hub().node().GetComponentsInChildren<TutorialOverlay>(true).size(), 1u);
}

TEST_F(Hub, ThePageSchemePressesForThePlayerAndGivesTheScreenBack) {
  Enter();
  const auto mud = Own<IdentifiableClue>("mud");
  // This star pays for the unlocking, so the balance is back at 0 once the dialogue opens.
  CaseManager::Instance()->AddStar(1);
  ReopenGuide();
  Follow(mud->Id());
  // Catches the sequence halfway: the tab has turned and the hand is pressing, while the player's
  // own touches are kept out until the dialogue.
  rig.Wait(0.9);
  EXPECT_EQ(hub().tabLayout->CurrentIndex(), 1);
  EXPECT_TRUE(rig.Find("pressingHand"));
  EXPECT_FALSE(rig.FindTouchable("btBack"));

  WaitForPanel("Dialogue");
  EXPECT_TRUE(mud->IsUnlock());
  EXPECT_EQ(CaseManager::Instance()->starConsumable, 0);
  EXPECT_TRUE(hub().cgBlocksRaycast());
}

TEST_F(Hub, TheFirstSuspectIsQuestionedThroughTheDossierAfterTheTutorial) {
  Enter();
  const auto gu = Own<SuspectsClue>("gu");
  CaseManager::Instance()->AddStar(1);
  ReopenGuide();
  Follow(gu->Id());
  rig.Wait(1.8);
  // This early the tutorial still has its turn, so no hand may be pressing yet. The dossier is
  // expected a second later.
  EXPECT_FALSE(rig.Find("pressingHand"));
  rig.Wait(1);
  EXPECT_TRUE(rig.Find("uiElementSuspectsClueDetailsList"));
  WaitForPanel("Dialogue");
  EXPECT_TRUE(gu->IsChat());
  EXPECT_TRUE(hub().cgBlocksRaycast());
}

TEST_F(Hub, AnUnknownSchemeOnlyClosesTheGuide) {
  UseScheme(3);
  Enter();
  const auto mud = Own("mud");
  ReopenGuide();
  Follow(mud->Id());
  rig.Wait(2);
  EXPECT_EQ(rig.Stack().back(), "CaseHome");
  // For the same clue the default scheme turns to tab 1. Staying on tab 0 shows that this one
  // leads nowhere.
  EXPECT_EQ(hub().tabLayout->CurrentIndex(), 0);
}

TEST_F(Hub, TheGuideTicksAFinishedTaskOffOnceAndMovesItsBar) {
  Enter();
  EXPECT_THAT(TaskLines(), ElementsAre("The Bolted Study"));
  EXPECT_EQ(rig.Text("tvProgress"), "0% solved");

  for (const char* name : {"gu", "logbook", "letter", "mud"}) Own(name);
  ReopenGuide();
  // The finished task is still listed with its tick, and the bar still has its old value. Two
  // seconds later the task has gone and the bar has moved.
  EXPECT_THAT(TaskLines(), ElementsAre("✓ The Bolted Study", "Muddy print", "The 1906 log", "Auntie Gu"));
  EXPECT_EQ(rig.Text("tvProgress"), "0% solved");
  EXPECT_THAT(rig.Overflowing(), IsEmpty());
  rig.Wait(2);
  EXPECT_EQ(tasks().size(), 3u);
  // 4 of 3 levels + 2 × 6 clues + 3 pieces of evidence + the arrest + 9 features.
  EXPECT_EQ(rig.Text("tvProgress"), "14% solved");

  ReopenGuide();
  EXPECT_THAT(TaskLines(), ElementsAre("Muddy print", "The 1906 log", "Auntie Gu"));
}

TEST_F(Hub, TheGuideCountsAnAnalysisDown) {
  Enter();
  const auto log = Own<AnalyzableClue>("logbook");
  // 40 seconds at double speed show as 80, or 00:01:20. Reopening the guide takes more than a
  // second, so the text has dropped to 00:01:1x by the time it is read.
  log->SetCompleteDateTime(app().Now().AddSeconds(40));
  log->SetAccelerateMultiple(2);
  ReopenGuide();
  const auto item = tasks().back();
  EXPECT_THAT(item->tvTime->text(), testing::StartsWith("00:01:1"));
  EXPECT_TRUE(item->adIcon->shown());

  rig.Away(40);
  // The item held since before the wait must change in place, without the guide being reopened.
  rig.Frame(2);
  EXPECT_EQ(item->tvButton->text(), "Report");
  EXPECT_FALSE(item->time->shown());
  EXPECT_FALSE(item->adIcon->shown());
}

TEST_F(Hub, TheArrestTaskOnlyTurnsToTheSuspects) {
  rig.Set("home_suspects_tutorial", 1);
  Enter();
  Investigate();
  ReopenGuide();
  rig.Wait(3);
  // Investigate without Arrest leaves this task open. Following it turns to the suspects' tab and
  // leaves the arrest itself to the player.
  Follow("arrest");
  rig.Wait(0.5);
  EXPECT_EQ(hub().tabLayout->CurrentIndex(), 3);
  EXPECT_TRUE(rig.FindTouchable("btArrest"));
}

TEST_F(Hub, ASolvedCaseIsStampedReportedOnceAndLeadsOn) {
  Enter();
  Solve();
  EXPECT_EQ(guide().ivCasePassPersonImage->image->sprite(), Own<SuspectsClue>("crane")->PersonImage());
  EXPECT_FALSE(rig.Find("slProgress"));
  CloseGuide();
  rig.Wait(1);
  EXPECT_TRUE(rig.Find("PassLevelTutorial"));
  // Nothing is tapped here: the tutorial has to go away by itself.
  rig.Wait(10);
  EXPECT_FALSE(rig.Find("PassLevelTutorial"));

  // Opening the guide of a solved case again must not send the two events a second time.
  ReopenGuide();
  EXPECT_EQ(rig.Events("pass_case_successfully").size(), 1u);
  EXPECT_EQ(rig.Events("ad_case_pass_0").size(), 1u);

  // A dialogue that waits in the old case must not come up on the way out.
  CaseDialogueManager::Instance()->Ready(config().completeDialogue->Id());
  rig.Tap("btNextCase");
  WaitForPanel("Dialogue");
  EXPECT_THAT(rig.Stack(), ElementsAre("Home", "CaseHome", "Dialogue"));
  // Shows that the dialogue came up in the next case, whose opening Enter did not mark as heard.
  EXPECT_EQ(CaseManager::Instance()->caseIndex, 1);
}

TEST_F(Hub, ACaseSolvedBeforeItsLastAnalysisStillClosesAndLeadsOn) {
  Enter();
  Investigate();
  // Arrests are offered once every analysis is owned, finished or not.
  const Ref analysis = CaseClueManager::Instance()->GetOwnedAnalyzableClueList().at(0);
  std::vector<std::string> unlocked = CaseClueManager::Instance()->GetUnlockClueIdList();
  std::erase(unlocked, analysis->Id());
  // Investigate unlocked everything, so one analysis is taken out again and the shortened copy is
  // written back. It is then owned but unfinished while the arrest is already on offer.
  PrefsUtil::SetStringList(PrefsKeys::CaseClueUnlock(config().Id()), unlocked);
  ReopenGuide();
  ASSERT_THAT(TaskLines(), testing::IsSupersetOf({"The 1906 log", "The culprit"}));

  Arrest();
  ReopenGuide();
  rig.Wait(4);
  EXPECT_THAT(TaskLines(), IsEmpty());
  EXPECT_TRUE(rig.FindTouchable("btNextCase"));
  EXPECT_EQ(rig.Events("pass_case_successfully").size(), 1u);
  ReopenGuide();
  EXPECT_THAT(TaskLines(), IsEmpty());
  EXPECT_TRUE(rig.FindTouchable("btNextCase"));
  EXPECT_FALSE(analysis->IsUnlock());
}

TEST_F(Hub, ACaseMarkedSolvedBeforeItsCulpritWasMetClosesWithoutAPortrait) {
  Enter();
  // With no clue owned there is no known culprit whose picture could be shown, yet the way to the
  // next case must stay open.
  PrefsUtil::SetStringList(PrefsKeys::CaseClueOwned(config().Id()), {});
  PrefsUtil::SetInt(PrefsKeys::CaseArrestAllPrisoner(config().Id()), 1);
  ReopenGuide();
  rig.Wait(4);
  EXPECT_TRUE(rig.FindTouchable("btNextCase"));
  EXPECT_FALSE(rig.Find("ivCasePassPersonImage"));
}

TEST_F(Hub, MissingVoicesFailOnceOfflineAndArriveOnline) {
  expectedErrors = 1;
  Enter(2);
  Solve();
  rig.SetOnline(false);
  rig.Tap("btNextCase");
  rig.Wait(1);
  EXPECT_THAT(rig.Stack(), ElementsAre("Home", "CaseHome", "CaseNavigation", "PassCaseLodeAudio"));
  EXPECT_TRUE(rig.Find("errorSign"));
  // The three attempts together are logged as one error, which is why expectedErrors is 1.
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Download failed after 3 attempts")));
  rig.Wait(3);

  rig.SetOnline(true);
  // The first tap online fetches the voices and comes back to the guide. It takes a second tap to
  // enter case 3.
  rig.Tap("btNextCase");
  rig.Wait(1);
  EXPECT_EQ(rig.Stack().back(), "CaseNavigation");
  rig.Tap("btNextCase");
  WaitForPanel("Dialogue");
  EXPECT_EQ(CaseManager::Instance()->caseIndex, 3);
}

TEST_F(Hub, AfterTheLastCaseComesTheFarewell) {
  Enter();
  Solve();
  // Cuts the list of cases down to the first, which makes the case just solved the last one.
  UIElement_CaseList::CaseItemList().resize(1);
  rig.Tap("btNextCase");
  rig.Wait(1);
  EXPECT_FALSE(rig.FindTouchable("btNavigation"));
  rig.Tap("btEmail");
  EXPECT_THAT(rig.OpenedUrls(), Contains(HasSubstr("mailto:")));
  rig.Tap("btReturn");
  rig.Wait(3);
  EXPECT_THAT(rig.Stack(), ElementsAre("Home"));
}

}  // namespace
