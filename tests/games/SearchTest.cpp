/*
 * Plays the first case's crime scenes by touch and checks scoring, clues, the clock, hints,
 * gestures and tutorials. A test calls OpenCase, takes a level from Level or PlainLevel, and
 * passes it to Start, which sets the fixture's game and waits until it takes touches. What the
 * player would see is read from labels, and what lasts is read from the store, the managers and
 * the sent events. Stored values that a level depends on are set before it starts, and WaitForHub
 * ends a level by waiting until the game and the cover are gone.
 */
#include "SearchFixture.h"
#include "core/GlobalConstant.h"
#include "core/TestManager.h"
#include "games/levels/LevelPicture.h"
#include "games/levels/lost/DragTutorial.h"
#include "games/levels/lost/LostTutorial.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class Search : public SearchFixture {
 protected:
  // The node that the gestures move and scale, while levelContent is the frame that stays in
  // place.
  Node& Picture() const { return *game->gestureController->targetRect.at(0); }
  int Score() const { return std::stoi(rig.Text("scoring/tvScore")); }
  std::string Time() const { return rig.Text("time/tvTime"); }
  /// Videos are granted without being shown.
  static void GrantVideos() { TestManager::Instance()->blockAd = true; }
};

TEST_F(Search, QuickFindsRaiseTheMultiplierAndAMissOrAWaitLowersIt) {
  OpenCase();
  Start(PlainLevel(8));
  // FindNext returns as soon as the score label changes, so the difference is the pay of that one
  // find.
  const auto pointsOfNextFind = [&] {
    const int before = Score();
    FindNext();
    return Score() - before;
  };
  // Each quick find pays 100 more than the last, up to 500.
  for (const int points : {300, 400, 500, 500}) EXPECT_EQ(pointsOfNextFind(), points);
  rig.Wait(1);
  Miss();
  EXPECT_EQ(pointsOfNextFind(), 200);
  // After a find for 200 a quick one would pay 300, as the last line shows. The wait takes that
  // step back, so this one pays 200 again.
  rig.Wait(3.1);
  EXPECT_EQ(pointsOfNextFind(), 200);
  EXPECT_EQ(pointsOfNextFind(), 300);
}

TEST_F(Search, ADoubleTapFindsOnceAndIsNoMiss) {
  OpenCase();
  Start(PlainLevel(8));
  const Node& object = game->soughtItems().at(0)->node();
  BringIntoView(object);
  // The point is fixed before the first tap, so that the second falls on the same spot even though
  // the object has been found.
  const Vec2 point = rig.TouchPoint(object).value();
  rig.Tap(point);
  rig.Tap(point);
  EXPECT_FALSE(rig.Find("ClickErrorTip"));
  rig.Wait(1.1);
  // 300 is the pay of a single first find.
  EXPECT_EQ(Score(), 300);
  EXPECT_EQ(rig.Text("tvProgress"), "1/8");
}

TEST_F(Search, AClueIsScannedOnStoppedTimeGrantedAtTheEndAndGoneNextTime) {
  OpenCase();
  Level(kRoof).targetCount = 1;
  Start(Level(kRoof));
  // The roof's other clue waits for its premise.
  const Ref<CollectionInfo> info = game->soughtItems().at(0)->collectionInfo;
  ASSERT_EQ(info->id, "spectacle-case");
  EXPECT_FALSE(LevelPicture::FindItem(Picture(), "logbook")->active());
  EXPECT_FALSE(rig.Find("slot1"));

  Find(*game->soughtItems()[0]);
  rig.Wait(0.5);
  // Read while the scan is up. The label must be the same five seconds later, as a clue costs no
  // time.
  const std::string time = Time();
  EXPECT_FALSE(rig.FindTouchable("btPause"));
  rig.Wait(5);
  EXPECT_EQ(Time(), time);
  EXPECT_EQ(Score(), 0);
  // Finding the clue doesn't grant it yet; it is owned only after the result has been closed.
  EXPECT_FALSE(CaseClueManager::Instance()->IsOwned(*info->clueConfig));
  Choose("UIPanel_NewClue/moveContent/btContinue");
  Tap("buttonContent/btContinue");
  WaitForHub();
  EXPECT_TRUE(CaseClueManager::Instance()->IsOwned(*info->clueConfig));
  // Reported levels count from 1, so the roof, at index 2, is 3.
  EXPECT_THAT(Sent("pass_play_level", "data"), ElementsAre("XiaoShiDeTa_3_start", "XiaoShiDeTa_3_end"));
  EXPECT_THAT(Sent("lost_game_item", "item_id"), ElementsAre("0_3_spectacle-case"));

  Start(Level(kRoof));
  EXPECT_FALSE(LevelPicture::FindItem(Picture(), info->id)->active());
  // An owned clue is laid out no more, and an ordinary object is sought in its stead.
  EXPECT_FALSE(game->soughtItems().at(0)->collectionInfo->IsClue());
}

TEST_F(Search, TheResultPaysStarsAndLightningAndAVideoPaysThemAgain) {
  OpenCase();
  GrantVideos();
  const std::string id = Level(kKitchen).Id();
  const int lightning = player().lightning;
  // Opens the result directly, without a game before it. Of the 1800 shown, 1600 are the score
  // passed in.
  UIPanelHelper::Instance()->PushGameComplete(&Level(kKitchen), 1600, 10, 2);
  // Stars and carried score are totals after the pay, not additions. One pay of 1800 gives 3 stars
  // and carries 182; the second makes 3600, which gives 5 stars and carries 78.
  const auto expectPaid = [&](int times, int stars, int carried) {
    rig.WaitFor("buttonContent/btContinue");
    EXPECT_EQ(rig.Text("tvFinalScore"), std::to_string(1800 * times));
    EXPECT_EQ(rig.Text("lightningContent"), fmt::format("+{}", 5 * times));
    EXPECT_EQ(rig.Get("star_" + id), Json(stars));
    EXPECT_EQ(rig.Get("score_" + id), Json(carried));
    EXPECT_EQ(CaseManager::Instance()->starOwned, stars);
    EXPECT_EQ(player().lightning, lightning + 5 * times);
  };
  expectPaid(1, 3, 182);
  Tap("btDouble");
  expectPaid(2, 5, 78);
  EXPECT_FALSE(rig.Find("btDouble"));
}

TEST_F(Search, PauseHoldsTheClockAndLeavingOnTheLastSecondOpensNoTimeUp) {
  OpenCase();
  Start(PlainLevel(8, 3));
  Tap("btPause");
  // Longer than the whole clock of 3 seconds, so a clock that ran on would be seen.
  rig.Wait(5);
  EXPECT_EQ(Time(), "00:03");
  Tap("moveContent/btContinue");
  rig.WaitUntil([&] { return Time() == "00:01"; });
  // Goes well into the last second, where leaving and running out come closest together.
  rig.Wait(0.3);
  Tap("btPause");
  Tap("btExit");
  WaitForHub();
  // The Chinese text says that the time-up page was entered.
  EXPECT_THAT(Sent("all_page", "position"), testing::Not(Contains("进入时间到页面")));
}

TEST_F(Search, TimeUpOffersThirtySecondsAndGivingUpReportsWhatWasLeft) {
  OpenCase();
  GrantVideos();
  Start(PlainLevel(2, 4));
  FindNext();
  rig.WaitFor("btAddTime");
  EXPECT_EQ(Time(), "00:00");
  // The number stands between markup tags in the label, so only ">1<" is looked for.
  EXPECT_THAT(rig.Text("tvTargetRemaining"), testing::HasSubstr(">1<"));
  Choose("btAddTime");
  EXPECT_EQ(Time(), "00:30");
  rig.Wait(10);
  EXPECT_EQ(Time(), "00:20");

  // Read before leaving, because the game is gone afterwards.
  const std::string left = game->soughtItems().at(0)->collectionInfo->id;
  Choose("btExit");
  WaitForHub();
  // The event's key means "IDs not collected". It must name only the object that was left.
  EXPECT_THAT(Sent("failed_level", "未收集ID"), ElementsAre(left));
  EXPECT_TRUE(rig.Get("pass_level").isNull());
}

TEST_F(Search, AHintCostsABulbAndPassesOverAnObjectAlreadyFound) {
  // One bulb, stored before the launch in OpenCase.
  rig.Set("light", 1);
  OpenCase();
  Start(PlainLevel(2));
  rig.Wait(1.1);
  EXPECT_EQ(rig.Text("uiElementTip/tvTip"), "Hint x1");
  Find(*game->soughtItems().at(0));
  // Tapped right after the find, while that may still be playing out. The hint must go to the
  // object still sought.
  rig.Tap("btTip");
  rig.Wait(1.1);
  const LostItem& last = *game->soughtItems().at(0);
  EXPECT_EQ(rig.Find("TipItemBg")->worldPosition(), last.node().worldPosition());
  EXPECT_EQ(rig.Text("uiElementTip/tvTip"), "Hint");
  EXPECT_FALSE(game->uiElementTip->btTip->interactable);

  Find(last);
  EXPECT_FALSE(rig.Find("TipItemBg"));
}

TEST_F(Search, ThePictureFollowsFingersAndWheelButNeverUncoversItsFrame) {
  OpenCase();
  Start(PlainLevel(8, 90));
  const Rect frame = game->levelContent->WorldBounds();
  const Vec2 point = frame.center() + Vec2(60, 40);
  // The spot of the picture that lies under the point now, in the picture's own coordinates. The
  // check below turns it back into world coordinates to see where it has moved, within 1 unit.
  const Vec2 spot = Picture().WorldToLocal(point);
  const auto expectSpotAt = [&](Vec2 place) {
    EXPECT_LT(Length(Picture().ToWorld().Point(spot) - place), 1);
  };
  const GestureController& gestures = *game->gestureController;

  rig.Pinch(point, 2);
  EXPECT_FLOAT_EQ(gestures.zoom(), 1.5f);
  // Zooming must keep the spot under the fingers in place, and so must the wheel.
  expectSpotAt(point);
  rig.Wheel(point, -1);
  EXPECT_LT(gestures.zoom(), 1.5f);
  expectSpotAt(point);
  rig.Drag(point, point + Vec2(-90, 50));
  expectSpotAt(point + Vec2(-90, 50));

  // Four long drags toward the upper right would pull the picture's lower left corner into the
  // frame. It has to stop at the frame's corner.
  for (int i = 0; i < 4; ++i) rig.Drag(frame.At({0.1f, 0.1f}), frame.At({0.9f, 0.9f}));
  EXPECT_LT(Length(Picture().WorldBounds().min - frame.min), 0.1f);
  rig.Pinch(point, 0.3f);
  EXPECT_FLOAT_EQ(gestures.zoom(), 1);
  // Grown by 1 unit to allow for rounding.
  EXPECT_TRUE(Picture().WorldBounds().Grown({1, 1, 1, 1}).Contains(frame.max));

  // Two fingers on one point.
  for (const int finger : {0, 1}) rig.Press(point, finger);
  rig.Frame(2);
  for (const int finger : {0, 1}) rig.Release(point, finger);
  // The fingers are no distance apart, so a zoom reckoned as a ratio of distances would divide by
  // zero.
  EXPECT_FLOAT_EQ(gestures.zoom(), 1);
  EXPECT_THAT(rig.Sounds(), testing::Not(Contains("click_error")));

  // Whatever else moved it, the picture covers its frame again under the next finger.
  Picture().Translate({200, 0});
  // The shift by 200 left a gap at the frame's left edge, which the press alone must close,
  // without a drag.
  rig.Press(point, 0);
  rig.Frame(2);
  EXPECT_TRUE(Picture().WorldBounds().Grown({1, 1, 1, 1}).Contains(frame.min));
  rig.Release(point, 0);
}

TEST_F(Search, TheTutorialPointsAtObjectAndSlotOnEveryCanvasAndEndsWithAFreeHint) {
  for (const float height : {1280.0f, 1600.0f}) {
    // Set before OpenCase, which launches the rig for each height.
    rig.options.canvasHeight = height;
    OpenCase();
    Start(Level(kStudy));
    const auto& overlay = *rig.Find("LostTutorial")->GetComponent<LostTutorial>();
    // The topmost node under the hand must be the object itself and not the overlay.
    EXPECT_EQ(app().input().Hit(overlay.ivHand->worldPosition()), rig.Find("2"));
    const Rect slot = rig.Find("slot1")->WorldBounds();
    // The point 30 units below the middle of the arrow's lower edge must fall inside the slot.
    EXPECT_TRUE(slot.Contains(overlay.ivArrow->WorldBounds().At({0.5f, 0}) - Vec2(0, 30)));
    EXPECT_EQ(rig.Text("slot1"), "Teapot");
    EXPECT_FALSE(rig.Find("btPause") || rig.Find("slot3") || rig.Find("tvTime"));
  }
  rig.Tap("2");
  rig.Wait(2.2);
  ASSERT_TRUE(rig.Find("TipTutorial"));
  // The tutorial counts as done only once its hint has been used, so the store is still empty
  // here.
  EXPECT_TRUE(rig.Get("lost_tutorial").isNull());
  Tap("btTip");
  rig.Wait(0.3);
  EXPECT_TRUE(rig.Find("TipItemBg"));
  EXPECT_TRUE(rig.Find("bottomBar/uiElementTip"));
  EXPECT_EQ(rig.Get("lost_tutorial"), Json(1));
  EXPECT_THAT(Sent("show_tutorial_dialog", "step"), ElementsAre("1", "2"));

  FindAll();
  rig.WaitFor("buttonContent/btContinue");
  // The tutorial level shows no clock, and its result adds nothing to the score.
  EXPECT_EQ(rig.Text("tvFinalScore"), rig.Text("scoring/tvScore"));
  EXPECT_EQ(CaseManager::Instance()->starOwned, 5);
  Tap("buttonContent/btContinue");
  WaitForHub();
  EXPECT_FALSE(GlobalConstant::CurrentIsTutorial());
}

TEST_F(Search, AnIgnoredTutorialPutsItsObjectBackAndEndsByItself) {
  OpenCase();
  Start(Level(kStudy));
  rig.Wait(6.5);
  EXPECT_FALSE(rig.Find("LostTutorial"));
  // The path proves that the object is back among the picture's items.
  rig.Tap("Items/2");
  rig.Wait(7.5);
  EXPECT_TRUE(rig.Find("TipTutorial"));
  rig.Wait(1);
  EXPECT_FALSE(rig.Find("TipTutorial"));
  // Running out by itself marks the tutorial as done too.
  EXPECT_EQ(rig.Get("lost_tutorial"), Json(1));
}

TEST_F(Search, TheTimeHintShowsOnceAndTheSwipeHintUntilTwoSwipesHaveMatched) {
  OpenCase();
  // Each round starts the level anew, while the number of swipes still to earn carries over from
  // the round before.
  for (const int swipesLeft : {2, 1, 0}) {
    Start(PlainLevel(2, 90));
    EXPECT_EQ(rig.Find("TimeTutorial") != nullptr, swipesLeft == 2);
    FindNext();
    // Zoomed in and dragged to the far side, the last object is out of view.
    const Vec2 center = game->levelContent->worldPosition();
    rig.Wheel(center, 10);
    // With the object left of the picture's middle, side is -1. The drags below then run from
    // right to left and carry it out past the left edge.
    const float side =
        game->soughtItems().at(0)->node().worldPosition().x < Picture().worldPosition().x ? -1 : 1;
    const Vec2 reach(340 * side, 0);
    for (int i = 0; i < 3; ++i) rig.Drag(center - reach, center + reach, 0.05);
    rig.Wait(2);

    ASSERT_EQ(rig.Find("DragTutorial") != nullptr, swipesLeft > 0);
    if (swipesLeft == 0) break;
    // This swipe goes the same way as the drags above, away from the object, and so earns nothing.
    // The opposite one below counts.
    rig.Drag(center, center + reach / 4.0f);
    EXPECT_EQ(DragTutorial::SwipesToEarn(), swipesLeft);
    rig.Drag(center, center - reach / 4.0f);
    rig.Wait(1);
    EXPECT_EQ(DragTutorial::SwipesToEarn(), swipesLeft - 1);
    EXPECT_FALSE(rig.Find("DragTutorial"));
    Tap("btPause");
    Choose("btExit");
    WaitForHub();
  }
}

TEST_F(Search, SevenQuickWrongTapsLockTheGameForThreeSeconds) {
  OpenCase();
  Start(PlainLevel(8));
  // Calls the counter directly instead of tapping, so that no time passes between the misses. Six
  // must not lock the game; the seventh does.
  for (int i = 0; i < 6; ++i) game->CheckClickErrorTimeQueue();
  EXPECT_TRUE(rig.FindTouchable("btPause"));
  game->CheckClickErrorTimeQueue();
  rig.Wait(1.3);
  EXPECT_FALSE(rig.FindTouchable("btPause"));
  // After 1.3 of the 3 seconds 1.7 are left, shown rounded up. The next wait brings the total to
  // 3.1, just past the end.
  EXPECT_EQ(rig.Text("content/tvTime"), "2");
  rig.Wait(1.8);
  EXPECT_TRUE(rig.FindTouchable("btPause"));
}

TEST_F(Search, TheCoverOpensAfterAFoundClueThatNoDialogueFollows) {
  OpenCase();
  // 75 seconds are shown as 01:15.
  UIPanelHelper::Instance()->PushFindClue(caseConfig->clueList->list.at(0), 75, "A letter");
  EXPECT_EQ(rig.Text("timeUsed"), "01:15");
  Choose("UIPanel_FindClue/moveContent/btContinue");
  // Fails if the cover stays up, as the wait needs both the game and the cover gone.
  WaitForHub();
}

}  // namespace
