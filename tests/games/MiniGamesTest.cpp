/*
 * Plays the sample mini games by touch, outside any case except in the last test, and checks their
 * rules as well as their winning. A test takes a config from Sample, changes it if need be, and
 * only then hands it to Open, which returns the manager once the game takes touches. The manager's
 * items tell the test where to tap or drag, and ExpectMiniGameWon waits for the won game to close
 * itself. Piles and fragments may overlap, so a covered piece has to be uncovered before it is
 * dragged.
 */
#include "cases/progress/CaseManager.h"
#include "games/SampleGame.h"
#include "games/mini/crack_password/CrackPasswordGameManager.h"
#include "games/mini/empty/EmptyGameManager.h"
#include "games/mini/follow_tips/FollowTipsFindClueGameManager.h"
#include "games/mini/looking_same/LookingSameGameManager.h"
#include "games/mini/splicing/SplicingFragmentsGameManager.h"
#include "games/mini/turn_things/TurnThingsGameManager.h"

namespace {

class MiniGames : public SampleGame {
 protected:
  /// Drags a piece by a distance, from any point where it can be touched.
  void Shift(const Node& piece, Vec2 by) {
    // A piece covered all over has no touch point, and value() then throws, so call Uncover first
    // where something may lie on it.
    const Vec2 from = rig.TouchPoint(piece).value();
    rig.Drag(from, from + by);
  }

  /// Drags whatever lies on a piece into a corner, until the piece can be touched.
  void Uncover(const Node& piece) {
    // The drag starts at the piece's own centre and so takes hold of what lies on top there. After
    // 60 drags it gives up, and a Shift that follows throws.
    for (int i = 0; i < 60 && !rig.TouchPoint(piece); ++i) rig.Drag(piece.worldPosition(), {-300, -560});
  }

  /// Drops a fragment so far from where it fits a neighbour.
  void Drop(const SplicingFragmentsItem& fragment, const SplicingFragmentsItem& neighbour, Vec2 error = {}) {
    Uncover(fragment.node());
    // The place that fits minus the present place is the distance to drag. The error is added to
    // it, so {0, -50} leaves the fragment 50 units below its fit.
    Shift(fragment.node(), fragment.PlaceBeside(neighbour) - fragment.node().anchoredPosition() + error);
  }

  /// Lays the first fragment at its home and the others along the bottom edge.
  SplicingFragmentsGameManager& OpenTidySplicing() {
    auto& game = Open<SplicingFragmentsGameManager>(Sample<SplicingFragmentsConfig>());
    // The columns are x = -240, -80, 80 and 240, and a fifth fragment would land on the first
    // column again. The first fragment is laid here too and then moved to its home.
    for (int i = 0; const auto& item : game.items())
      item->node().SetWorldPosition({-240 + 160 * (i++ % 4), -480});
    game.items()[0]->node().SetAnchoredPosition(game.items()[0]->defaultAnchorPos());
    return game;
  }
};

const Ref<Sprite>& SymbolOf(const Node& slot) { return slot.child(0).GetComponent<Image>()->sprite(); }

TEST_F(MiniGames, OneButtonWinsTheEmptyCheck) {
  Open<EmptyGameManager>(Sample<EmptyConfig>());
  rig.Tap("btComplete");
  ExpectMiniGameWon();
}

TEST_F(MiniGames, TheLockOpensToTheDigitsThatItsKeyCardGives) {
  // Sample returns the loaded config itself and not a copy, so the count has to be set before Open
  // reads it.
  auto& config = Sample<CrackPasswordConfig>();
  config.count = 2;
  auto& game = Open<CrackPasswordGameManager>(config);
  const auto typed = [&](int slot) {
    return game.inputBox->child(slot).GetComponentInChildren<Label>()->text();
  };

  for (int code = 0; code < 2; ++code) {
    for (int slot = 0; slot < 5; ++slot) {
      ASSERT_TRUE(playing());
      // The row whose symbol matches the slot's gives the digit. The search has no bound, so the
      // table must hold each symbol of the code.
      int row = 0;
      while (SymbolOf(game.passwordTableBox->child(row)) != SymbolOf(game.generateBox->child(slot))) ++row;
      // A wrong key comes first and must leave the slot empty. The remainder wraps the last row,
      // 8, round to key 0.
      rig.Tap(game.passwordKeys->child((row + 1) % 9));
      EXPECT_EQ(typed(slot), "");
      rig.Tap(game.passwordKeys->child(row));
      // Row 0 types "1", row 8 types "9". The fifth digit of the first code completes it and
      // clears the slots for the second, so slot 4 reads empty then.
      EXPECT_EQ(typed(slot), code == 0 && slot == 4 ? "" : std::to_string(row + 1));
    }
  }
  ExpectMiniGameWon();
}

TEST_F(MiniGames, EveryArrowPointsTowardTheSoughtCellUntilThatIsFound) {
  auto& config = Sample<FollowTipsFindClueConfig>();
  config.clueCount = 2;
  auto& game = Open<FollowTipsFindClueGameManager>(config);
  // Kept by reference, because soughtItem() gives another cell once this one has been found.
  const FollowTipsFindClueItem& first = game.soughtItem();

  for (const auto& cell : game.items()) {
    if (cell == &first) continue;
    rig.Tap(cell->node());
    const Ref<Sprite> arrow = cell->image->sprite();
    const Vec2 way = first.node().worldPosition() - cell->node().worldPosition();
    // An arrow passes only if the sought cell lies more than 1 unit away on its side. With way =
    // (0, 100) only the top arrow will do; on a diagonal either of two fits.
    EXPECT_TRUE((arrow == game.leftSprite && way.x < -1) || (arrow == game.rightSprite && way.x > 1) ||
                (arrow == game.topSprite && way.y > 1) || (arrow == game.bottomSprite && way.y < -1));
    // A second tap on a searched cell must change nothing.
    rig.Tap(cell->node());
    EXPECT_EQ(cell->image->sprite(), arrow);
  }

  rig.Tap(first.node());
  // Tapping the found cell again must not count as the second find.
  rig.Tap(first.node());
  EXPECT_EQ(rig.Text("textSchedule"), "1/2");
  // The find wipes the arrows, since they pointed at a cell that is no longer sought.
  for (const auto& cell : game.items())
    EXPECT_EQ(cell->image->sprite(), cell == &first ? config.clueSprite : nullptr);
  rig.Tap(game.soughtItem().node());
  EXPECT_EQ(rig.Text("textSchedule"), "2/2");
  ExpectMiniGameWon();
}

TEST_F(MiniGames, WrongTwinsVanishAndTheRightOneBringsTheNextStage) {
  auto& config = Sample<LookingSameConfig>();
  auto& game = Open<LookingSameGameManager>(config);
  for (const auto& stage : config.lists) {
    ASSERT_TRUE(playing());
    EXPECT_EQ(game.targetImage->sprite(), stage->tag);
    EXPECT_EQ(rig.FindAll("transform").size(), 6);
    for (const auto& item : game.intreferenceObjectList) {
      // The right twin is left for last, as tapping it ends the stage.
      if (item->image->sprite() != stage->tag) rig.Tap(*item->transform);
    }
    ASSERT_EQ(rig.FindAll("transform").size(), 1);
    rig.Tap("transform");
  }
  ExpectMiniGameWon();
}

TEST_F(MiniGames, AFragmentJoinsOnlyFromNearbyAndThenMovesWithItsNeighbour) {
  auto& game = OpenTidySplicing();
  const SplicingFragmentsItem& first = *game.items()[0];
  const SplicingFragmentsItem& second = *game.items()[1];
  // How far the second fragment lies from its fit beside the first; zero means joined.
  const auto gap = [&] { return Length(second.PlaceBeside(first) - second.node().anchoredPosition()); };

  // 50 units is too far, so the fragment stays where it was dropped. The 30 units used below are
  // near enough.
  Drop(second, first, {0, -50});
  rig.Wait(1);
  EXPECT_NEAR(gap(), 50, 0.1);

  Drop(second, first, {0, -30});
  // This drag begins before the snap has ended, so no seam may appear even a second later.
  Shift(first.node(), {0, 120});
  rig.Wait(1);
  EXPECT_FALSE(rig.Find("A_B")) << "a new drag cuts the snap short";

  Drop(second, first, {0, -30});
  rig.Wait(0.6);
  // Left alone for 0.6 seconds the snap ends, and the seam shows up under the second fragment.
  EXPECT_TRUE(rig.Find("B/A_B"));
  const Vec2 before = second.node().worldPosition();
  Shift(first.node(), {40, -90});
  EXPECT_NEAR(Length(second.node().worldPosition() - before - Vec2(40, -90)), 0, 0.1);

  // A drag far past the screen's top must be held back where the fragment can still be touched.
  Shift(first.node(), {0, 2000});
  EXPECT_TRUE(rig.TouchPoint(first.node())) << "it can't be lost under the top bar";
}

TEST_F(MiniGames, JoiningEachFragmentOnceClosesEverySeamAndMendsThePicture) {
  auto& game = OpenTidySplicing();
  for (std::size_t i = 1; i < game.items().size(); ++i) {
    ASSERT_TRUE(playing());
    // An error of {10, 10} is about 14 units, well within the 30 that snap in the test above.
    Drop(*game.items()[i], *game.items()[0], {10, 10});
    rig.Wait(0.6);
  }
  // The second count takes in inactive images too, so equal sizes mean that none is still hidden.
  EXPECT_THAT(game.content->GetComponentsInChildren<Image>(),
              testing::SizeIs(game.content->GetComponentsInChildren<Image>(true).size()));
  ExpectMiniGameWon();
}

TEST_F(MiniGames, OnlyTheFirstPileIsSmallAndPointedAt) {
  auto& lesson = Open<TurnThingsGameManager>(Sample<TurnThingsConfig>());
  EXPECT_EQ(lesson.items().size(), 12);
  for (const auto& item : lesson.items())
    EXPECT_LT(Length(item->node().anchoredPosition()), lesson.content->size().x / 4);
  EXPECT_TRUE(rig.Find("PointThingsTutorial"));
  EXPECT_FALSE(rig.Find("TimeTutorial"));
  // The clue is the first item and may lie under the others.
  Uncover(lesson.items()[0]->node());
  rig.Tap(lesson.items()[0]->node());
  ExpectMiniGameWon();

  // The same config now gives the full pile, because the lesson has been won.
  auto& game = Open<TurnThingsGameManager>(Sample<TurnThingsConfig>());
  EXPECT_EQ(game.items().size(), 51);
  EXPECT_FALSE(rig.Find("PointThingsTutorial"));
  EXPECT_EQ(rig.Get("time_things_tutorial"), Json(1));
  rig.Tap(game.items().back()->node());
  Uncover(game.items()[0]->node());
  Shift(game.items()[0]->node(), {40, 40});
  EXPECT_TRUE(playing()) << "neither tapping a decoy nor dragging the clue wins";
  rig.Tap(game.items()[0]->node());
  ExpectMiniGameWon();
}

TEST_F(MiniGames, TheDragHintComesBackAfterEachIdleSpell) {
  // Marks the lesson as done, so that the full pile opens at once.
  rig.Set("turn_things_tutorial", 1);
  auto& game = Open<TurnThingsGameManager>(Sample<TurnThingsConfig>());
  // The hint is absent after 1.5 idle seconds and there by 4.5. The drag removes it and starts the
  // wait anew, which the second round proves.
  for (int spell = 0; spell < 2; ++spell) {
    rig.Wait(1.5);
    EXPECT_FALSE(rig.Find("TurnThingsTutorial"));
    rig.Wait(3);
    EXPECT_TRUE(rig.Find("TurnThingsTutorial"));

    const Node& top = game.items().back()->node();
    const Vec2 before = top.worldPosition();
    Shift(top, {30, -60});
    EXPECT_NEAR(Length(top.worldPosition() - before - Vec2(30, -60)), 0, 0.1);
  }
}

TEST_F(MiniGames, TheSecondCasesPileHasNoClockAndNoHints) {
  rig.Set("turn_things_tutorial", 1);
  // Sample comes before the case node is added, because it launches the rig if that isn't running
  // yet.
  auto& config = Sample<TurnThingsConfig>();
  CaseConfig secondCase;
  // Cases count from 0, so 1 is the second.
  secondCase.caseName = static_cast<CaseName>(1);
  rig.root().AddChild("case").AddComponent<CaseManager>().caseConfig = &secondCase;
  Open<TurnThingsGameManager>(config);
  // Far longer than the 4.5 idle seconds that bring the hint in the test above.
  rig.Wait(65);
  EXPECT_EQ(rig.Stack().back(), "Game");
  EXPECT_FALSE(rig.Find("TurnThingsTutorial"));
  EXPECT_TRUE(rig.Get("time_things_tutorial").isNull());
}

}  // namespace
