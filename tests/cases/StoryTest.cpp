/*
 * Tests how clues, dialogues and stars of a case depend on one another, and how the dialogue panel
 * plays. OpenCase launches the home screen, loads the first case and puts the three managers on a
 * bare node; the tests then call them directly and tap through whatever dialogue opens.
 * Preferences hold the progress, so they are what ReopenCase carries into the next run. The static
 * helpers go through the managers' instances and need OpenCase to have run.
 */
#include "cases/StoryFixture.h"
#include "cases/dialogue/SpokenLine.h"
#include "cases/dialogue/UIPanel_Dialogue.h"
#include "cases/progress/CaseClueManager.h"
#include "cases/progress/CaseDialogueManager.h"
#include "cases/progress/CaseManager.h"
#include "core/PrefsUtil.h"
#include "core/player/PlayerManager.h"
#include "platform/assets/Assets.h"

namespace {

using testing::ElementsAre;

/// The first case's managers over the home screen, without the hub that would play dialogues by itself.
class StoryTest : public StoryFixture {
 protected:
  void OpenCase() {
    LaunchHome();
    Tile(0).creatAndSetCaseItem(CaseName::XiaoShiDeTa, [this](Ref<CaseConfig> loaded) { config = loaded; });
    // The case arrives through the callback, and the managers below cannot be set up without it.
    rig.WaitUntil([&] { return static_cast<bool>(config); });
    Node& node = rig.root().AddChild("case");
    // The dialogue manager comes before the clue manager, whose clues make dialogues ready.
    node.AddComponent<CaseDialogueManager>().Init(config, config->levelList);
    node.AddComponent<CaseClueManager>().Init(config);
    Node* icon = rig.Find("topLightning/ivIcon");
    node.AddComponent<CaseManager>().Init(0, config, icon, icon, nullptr);
  }

  // Builds new managers from what was stored. Clues that a test holds from the earlier run should
  // be loaded again.
  void ReopenCase() {
    rig.Quit();
    OpenCase();
  }

  static CaseClueManager& clues() { return *CaseClueManager::Instance(); }
  static CaseDialogueManager& dialogues() { return *CaseDialogueManager::Instance(); }
  static CaseManager& wallet() { return *CaseManager::Instance(); }

  template <class Kind = ClueConfig>
  static Ref<Kind> Clue(const std::string& name) {
    return app().assets().Load<Kind>("Case/xiaoshideta/Clue/" + name);
  }

  static Ref<DialogueConfig> Dialogue(const std::string& name) {
    return app().assets().Load<DialogueConfig>("Case/xiaoshideta/Dialogue/" + name);
  }

  void CollectEverything() {
    for (const auto& clue : config->clueList->list) clues().CollectionClue(clue);
    // Granting hands out what a dialogue gives without playing it.
    for (const auto& dialogue : config->dialogueList->list) dialogues().Grant(*dialogue);
  }

  // Empty when something other than a dialogue is on top.
  static Ref<UIPanel_Dialogue> Player() {
    return UIPanelManager::Instance()->GetTopUIPanel().As<UIPanel_Dialogue>();
  }

  /// Taps through the dialogue that is opening.
  void ReadToTheEnd() {
    WaitForPanel("Dialogue");
    const auto player = Player();
    // Ends when this very panel is no longer on top. A dialogue that follows is another panel, so
    // it needs another call. The limit of 200 taps turns a dialogue that does not close into a
    // failure instead of an endless loop.
    for (int taps = 0; Player() == player; ++taps) {
      ASSERT_LT(taps, 200);
      rig.Tap(Vec2(0, -450));
      rig.Wait(0.2);
    }
  }

  bool HasPlayed(const std::string& name) const {
    return PrefsUtil::HasStringListValue("dialogue_complete_case_0", Dialogue(name)->Id());
  }

  Ref<CaseConfig> config;
};

TEST(SpokenLineTest, OnlyAWholeFirstWordIsATag) {
  // In the second row a comma touches the tag, so the first word is more than the tag; in the
  // third the tag is not the first word. Both texts stay as they are.
  const struct {
    const char *text, *expression, *words;
  } cases[] = {{"<img=angry/> Get out!", "angry", "Get out!"},
               {"<img=angry/>, you", "", "<img=angry/>, you"},
               {"Well <img=sad/> no", "", "Well <img=sad/> no"},
               {"<img=sad/>", "sad", ""},
               {"", "", ""}};
  for (const auto& [text, expression, words] : cases) {
    EXPECT_EQ(SpokenLine::Parse(text).expression, expression) << text;
    EXPECT_EQ(SpokenLine::Parse(text).words, words) << text;
  }
  // 50 letters in 3 s make 0.06 s a letter. Below, five characters including the full stop take
  // 0.4 s, or 0.08 s each.
  EXPECT_FLOAT_EQ(SpokenLine::Parse("<img=sad/> " + std::string(50, 'a')).Seconds("English"), 3);
  EXPECT_FLOAT_EQ(SpokenLine::Parse("信是湿的。").Seconds("ChineseSimplified"), 0.4f);
}

TEST_F(StoryTest, DialoguesPlayInTheOrderOfReleaseAndOnlyOnce) {
  OpenCase();
  EXPECT_EQ(dialogues().GetAutoPlayDialogue(), Dialogue("opening"));
  dialogues().Complete(Dialogue("opening")->Id());
  // No dialogue has this id. Asking for the next dialogue must skip it and also clear it from the
  // stored list, or it would stay there for good.
  dialogues().Ready("dialogue_9_9");
  EXPECT_FALSE(dialogues().GetAutoPlayDialogue());
  EXPECT_THAT(PrefsUtil::GetStringList("dialogue_ready_case_0"), testing::IsEmpty());

  clues().CollectionClue(Clue("logbook"));
  clues().CollectionClue(Clue("letter"));
  EXPECT_EQ(dialogues().GetAutoPlayDialogue(), Dialogue("log-found"));
  dialogues().Complete(Dialogue("log-found")->Id());
  // The clue is already owned, so neither its dialogue nor its id may be added a second time.
  clues().CollectionClue(Clue("logbook"));
  EXPECT_EQ(dialogues().GetAutoPlayDialogue(), Dialogue("letter-found"));
  EXPECT_THAT(clues().GetOwnedClueIdList(), ElementsAre("clue_0_2_1", "clue_0_5_1"));
}

TEST_F(StoryTest, AStepThatWasPaidForGrantsEvenIfItsDialogueNeverOpened) {
  OpenCase();
  clues().ChatSuspectsClue(Clue<SuspectsClue>("gu"));
  rig.Frame();
  // Ends the run before the interview has opened. What it grants is still missing after the
  // restart, until CheckAllDialogue makes up for it.
  ReopenCase();
  EXPECT_TRUE(clues().GetOwnedSpecialFeaturesIdList().empty());
  dialogues().CheckAllDialogue();
  EXPECT_EQ(clues().GetOwnedSpecialFeaturesIdList().size(), 2u);
  EXPECT_EQ(rig.Get("level_unlock_level_0_2_1"), Json(1));
}

TEST_F(StoryTest, AnAnalysisStartsAfterItsDialogueAndAVideoHalvesWhatIsLeft) {
  OpenCase();
  auto logbook = Clue<AnalyzableClue>("logbook");
  // An analysis that has not been started cannot be accelerated.
  EXPECT_FALSE(clues().AnalyzeClueAccelerate(logbook));
  clues().StartAnalyzeClue(logbook);
  // Starting opens the dialogue first, and the clock is set when that has been read.
  EXPECT_EQ(logbook->GetState(), AnalyzableClue::State::UnAnalyzed);
  ReadToTheEnd();
  const auto secondsLeft = [&] { return logbook->CompleteDateTime().value().SecondsSince(app().Now()); };
  // A fifth of the waiting time is already taken off when the clock starts: a wait of 100 s would
  // begin with 80 s left.
  EXPECT_NEAR(secondsLeft(), 0.8 * logbook->waitTime, 0.5);

  const double before = secondsLeft();
  clues().AnalyzeClueAccelerate(logbook);
  EXPECT_NEAR(secondsLeft(), before / 2, 0.01);
  // Exactly the time that is left after the halving, so the analysis is complete on return. It
  // does not yet count as a premise, since its result has not been unlocked.
  rig.Away(before / 2);
  ReopenCase();
  logbook = Clue<AnalyzableClue>("logbook");
  EXPECT_EQ(logbook->AccelerateMultiple(), 2);
  EXPECT_EQ(logbook->GetState(), AnalyzableClue::State::Completed);
  EXPECT_FALSE(clues().IsPremiseClueComplete(logbook));
}

TEST_F(StoryTest, TheLastInterviewAnnouncesTheArrestsAndTheCulpritsArrestSolvesTheCase) {
  // Two of the three suspects have been questioned, which makes the interview with mina the last
  // one.
  rig.Set("suspects_clue_chat_case_0", "clue_0_4_1,clue_0_4_2");
  OpenCase();
  CollectEverything();
  EXPECT_FALSE(clues().CheckPlayBeforeAllowArrestDialogue());
  clues().ChatSuspectsClue(Clue<SuspectsClue>("mina"));
  ReadToTheEnd();
  // The announcement has only just opened and already counts as played. The second call reads it.
  EXPECT_TRUE(HasPlayed("before-arrest"));
  ReadToTheEnd();
  WaitForCover();

  // She is not the culprit: no dialogue opens and the case stays unsolved.
  clues().ArrestSuspects(Clue<SuspectsClue>("mina"));
  rig.Wait(1);
  EXPECT_THAT(rig.Stack(), ElementsAre("Home"));
  EXPECT_FALSE(clues().IsArrestAllPrisoner());

  clues().ArrestSuspects(Clue<SuspectsClue>("crane"));
  ReadToTheEnd();
  EXPECT_EQ(rig.Get("case_arrest_all_prisoner_case_0"), Json(1));
  EXPECT_TRUE(HasPlayed("ending"));
  ReadToTheEnd();
  WaitForPanel("CaseNavigation");
}

TEST_F(StoryTest, ArrestsMadePossibleByACheckAfterTheLastInterviewAreStillAnnouncedOnce) {
  OpenCase();
  for (const char* suspect : {"gu", "mina", "crane"}) {
    // Written past ChatSuspectsClue, so no interview is left that could trigger the announcement.
    PrefsUtil::AddStringListValue("suspects_clue_chat_case_0", Clue(suspect)->Id());
  }
  const std::string announcement = Dialogue("before-arrest")->Id();
  const auto isReady = [&] { return PrefsUtil::HasStringListValue("dialogue_ready_case_0", announcement); };
  const std::string lastFound = Dialogue("sole-matched")->Id();
  for (const auto& clue : config->clueList->list) clues().CollectionClue(clue);
  for (const auto& dialogue : config->dialogueList->list) {
    if (dialogue->Id() != lastFound) dialogues().Grant(*dialogue);
  }
  EXPECT_FALSE(isReady());

  // The sole that the check matched shows that the thief wore galoshes, and nobody is left to question.
  dialogues().Grant(*Dialogue("sole-matched"));
  EXPECT_TRUE(isReady());
  dialogues().Complete(announcement);
  // Collecting a clue runs the check again, but an announcement that was completed must not become
  // ready once more.
  clues().CollectionClue(Clue("sole"));
  EXPECT_FALSE(isReady());
}

TEST_F(StoryTest, AnInterruptedArrestSolvesTheCaseWhenItIsNextEntered) {
  // The culprit's arrest is stored without the mark of a solved case, as if the game had ended in
  // between. OpenCase alone has to add the mark.
  rig.Set("suspects_clue_arrest_case_0", "clue_0_4_2");
  OpenCase();
  EXPECT_EQ(rig.Get("case_arrest_all_prisoner_case_0"), Json(1));
}

TEST_F(StoryTest, WithNoStarLeftToEarnEverySuspectCanStillBeArrested) {
  // 15 is five stars for each of the three levels, so no more can be earned. One of the three
  // suspects is already arrested, hence the two stars handed out when the case is entered again.
  rig.Set("star_owned_case_0", 15);
  rig.Set("suspects_clue_arrest_case_0", "clue_0_4_1");
  OpenCase();
  EXPECT_EQ(wallet().starConsumable, 0);
  CollectEverything();
  EXPECT_EQ(wallet().SetRealStar(14), 0);
  ReopenCase();
  EXPECT_EQ(wallet().starConsumable, 2);
}

TEST_F(StoryTest, APaymentTakesExactlyItsPriceAndKeepsTouchesOutMeanwhile) {
  OpenCase();
  Node& target = Tile(0).btItem->node();
  int paid = 0;
  const int lightning = PlayerManager::Instance()->lightning;
  wallet().PlayUseLightningAnim(target, 27, false, [&] { ++paid; });
  // Halfway through the animation the target must not take touches; they come back after the
  // payment.
  rig.Wait(0.5);
  EXPECT_FALSE(rig.TouchPoint(target));
  rig.Wait(5);
  EXPECT_EQ(PlayerManager::Instance()->lightning, lightning - 27);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(rig.TouchPoint(target));

  wallet().AddStar(5);
  wallet().PlayUseStarAnim(target, 2, true, [&] { ++paid; });
  rig.Wait(5);
  // Of 5 stars 3 are left, so a price of 4 is refused: the callback does not run and paid stays at
  // 2. Spending lowers the consumable stars and leaves the owned ones at 5.
  wallet().PlayUseStarAnim(target, 4, true, [&] { ++paid; });
  rig.Wait(5);
  EXPECT_EQ(paid, 2);
  EXPECT_TRUE(IsOpen("StarNotEnough"));
  EXPECT_EQ(rig.Get("star_consumable_case_0"), Json(3));
  EXPECT_EQ(rig.Get("star_owned_case_0"), Json(5));
}

TEST_F(StoryTest, TheOpeningRunsFromItsTitleToItsLevel) {
  OpenCase();
  dialogues().CheckDialogue();
  const auto player = Player();
  rig.Tap(rig.WaitFor("btSkip"));
  rig.Wait(0.3);
  EXPECT_FALSE(player->namePlate->shown()) << "the narrator has no name";
  EXPECT_LT(player->tvText->revealed(), 0.5f);

  const std::string firstLine = player->tvText->text();
  rig.Tap("btNext");
  // The first tap while a line is appearing completes it, and the next one moves on. A tap on the
  // text itself works like the button.
  EXPECT_EQ(player->tvText->text(), firstLine);
  EXPECT_EQ(player->tvText->revealed(), 1);
  EXPECT_TRUE(player->continueContent->shown());
  rig.Tap(player->tvScrollRect->node().WorldBounds().center());
  EXPECT_NE(player->tvText->text(), firstLine);
  EXPECT_TRUE(player->namePlate->shown());
  EXPECT_FALSE(player->btSkip->shown()) << "skipping would be no way into the level";

  ReadToTheEnd();
  EXPECT_THAT(rig.Stack(), ElementsAre("Home", "Game"));
  std::vector<std::string> reported;
  for (const Json& event : rig.Events("pass_play_dialogue")) reported.push_back(event["data"].AsString());
  EXPECT_THAT(reported, ElementsAre("XiaoShiDeTa_0_start", "XiaoShiDeTa_0_end"));
}

TEST_F(StoryTest, TapsWaitForTheCardsButSkipDoesNot) {
  OpenCase();
  const auto dialogue = Dialogue("letter-found");
  // Puts three cards into the first line, so that their arrival takes long enough to be tapped
  // into.
  dialogue->behaviors.front().As<Behavior_Talk>()->clueList = {Clue("letter"), Clue("mud"), Clue("gu")};
  int closed = 0;
  dialogues().PlayThen(dialogue, [&] { ++closed; });
  EXPECT_EQ(clues().GetOwnedSuspectsClueList().size(), 3u) << "granted as it opens";
  const auto player = Player();
  EXPECT_TRUE(player->personImage->ivExpression->shown());

  // At 0.8 s the cards are still coming and the tap is ignored. At 1.1 s the same tap completes
  // the line.
  rig.Wait(0.8);
  rig.Tap("btNext");
  EXPECT_LT(player->tvText->revealed(), 1);
  rig.Wait(0.3);
  rig.Tap("btNext");
  EXPECT_EQ(player->tvText->revealed(), 1);
  EXPECT_THAT(rig.Overflowing(), testing::IsEmpty());

  rig.Tap("btNext");
  // Follows at once on the tap that starts the next line. The skip must work without a wait and
  // run the callback exactly once.
  rig.Tap("btSkip");
  rig.Wait(2);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(rig.FindTouchable("case_0/btItem"));
}

}  // namespace
