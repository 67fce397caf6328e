/*
 * Plays the sample difference and jigsaw levels by touch, checking finds, hints, shuffling,
 * scoring and locking. Found differences leave the game's list of differences, and pieces that
 * reach home leave its list of items, so the loops take what is left until a list is empty. Moves
 * and flights take time, so the tests wait after a touch, or touch again on purpose while
 * something still moves.
 */
#include <algorithm>

#include "games/SampleGame.h"
#include "games/levels/difference/FindDifferenceGameManager.h"
#include "games/levels/jigsaw/JigsawGameManager.h"

namespace {

class PictureLevels : public SampleGame {
 protected:
  // Throws if the label holds no number.
  int score() const { return std::stoi(rig.Text("tvScore")); }

  /// Swaps pieces home, one at a time.
  void Solve(const JigsawGameManager& game) {
    // A piece that gets home leaves items(), so the front one is a new piece each time. Twelve
    // swaps are enough, as no more than 12 pieces are shuffled.
    for (int swaps = 0; swaps < 12 && !game.items().empty(); ++swaps) {
      const JigsawItem& piece = *game.items().front();
      rig.Tap(piece.node());
      rig.Tap(piece.defPosition());
      rig.Wait(0.6);
    }
  }
};

TEST_F(PictureLevels, DifferencesAreFoundInEitherCopyAndFlyToWhereTheyAreMissing) {
  auto& game = Open<FindDifferenceGameManager>(Sample<FindDifferenceLevelConfig>());
  EXPECT_EQ(rig.Text("tvProgress"), "0/8");

  // A copy, because the difference leaves the list once it is found.
  const auto first = game.differences().front();
  const Vec2 home = first.hidden->node().worldPosition();
  rig.Tap(first.hidden->node());
  rig.Pinch(game.content1->worldPosition(), 2);
  EXPECT_EQ(game.gestureController->zoom(), 1) << "the pictures stand still during a flight";
  rig.Wait(2);
  EXPECT_EQ(rig.Text("tvProgress"), "1/8");
  EXPECT_NEAR(Length(first.hidden->node().worldPosition() - home), 0, 0.01);
  EXPECT_TRUE(first.visible->shown());
  EXPECT_EQ(rig.FindAll("FindShow").size(), 1);

  // Neither copy of a found difference may catch touches meant for its neighbours.
  EXPECT_FALSE(first.hidden->RaycastTarget() || first.visible->RaycastTarget());

  // One may lie under the touch margin of another until that has been found.
  for (int taps = 0; taps < 8 && !game.differences().empty(); ++taps) {
    // Looked up afresh before each tap, since a find can free another. Seven of the eight are
    // left, so eight taps are enough.
    const auto touchable = std::ranges::find_if(game.differences(), [&](const auto& difference) {
      return rig.TouchPoint(difference.visible->node()).has_value();
    });
    ASSERT_NE(touchable, game.differences().end());
    rig.Tap(touchable->visible->node());
  }
  EXPECT_FALSE(game.isComplete) << "not before the last flight has ended";
  rig.Wait(1.65);
  rig.Wait(0.3);
  EXPECT_TRUE(game.isComplete);
  EXPECT_EQ(game.gestureController->animActive, 0);
}

TEST_F(PictureLevels, AHintedDifferenceGlowsUntilItIsFound) {
  auto& config = Sample<FindDifferenceLevelConfig>();
  config.differenceAreaInfos.resize(3);
  auto& game = Open<FindDifferenceGameManager>(config);
  EXPECT_EQ(rig.Text("tvProgress"), "0/3");
  // So few are all played, as the level lists them.
  ASSERT_EQ(game.differences().size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(game.differences()[i].info, config.differenceAreaInfos[i]);
  rig.Wait(1.1);
  game.uiElementTip->SetTutorialClickListener([] {});
  rig.Tap("btTip");
  rig.Wait(1.2);

  const Node* glow = rig.Find("TipItemBg");
  ASSERT_TRUE(glow);
  // The glow sits right before its object among the siblings, so the next child is the hinted one.
  Node& hinted = glow->parent()->child(glow->siblingIndex() + 1);
  EXPECT_FALSE(hinted.GetComponent<FindDifferenceItem>()->isHide());
  rig.Tap(hinted);
  rig.Wait(2);
  EXPECT_FALSE(rig.Find("TipItemBg"));
  EXPECT_EQ(hinted.scale(), Vec2(1));
  EXPECT_TRUE(game.uiElementTip->btTip->interactable);
}

TEST_F(PictureLevels, MoreStarsShuffleMorePiecesAndNoneStartsAtHome) {
  auto& config = Sample<JigsawLevelConfig>();
  for (const auto& [stars, pieces] : {std::pair{0, 8}, {3, 11}, {5, 12}}) {
    // Stored before Open, because the number of shuffled pieces is settled as the level opens.
    app().store().SetInt("star_" + config.Id(), stars);
    auto& game = Open<JigsawGameManager>(config);
    EXPECT_EQ(rig.Text("tvTarget"), std::to_string(pieces));
    for (const auto& piece : game.items()) EXPECT_FALSE(piece->IsEqualPos(piece->node().worldPosition()));
    UIPanelManager::Instance()->Pop({});
    rig.Wait(1);
  }
}

TEST_F(PictureLevels, APieceSwappedHomeScoresAndLocks) {
  auto& game = Open<JigsawGameManager>(Sample<JigsawLevelConfig>());
  const JigsawItem& piece = *game.items().front();
  const Vec2 start = piece.place();
  rig.Tap(piece.node());
  rig.Tap(piece.node());
  // With nothing in hand, this picks up the piece that lies on the home place. The tap on our
  // piece below then swaps the two.
  rig.Tap(piece.defPosition());
  EXPECT_EQ(piece.place(), start) << "the second tap put it down again";
  rig.Tap(piece.node());
  rig.Wait(0.6);
  EXPECT_EQ(piece.place(), piece.defPosition());
  EXPECT_GT(score(), 0);

  // A locked piece isn't picked up. If it were, the first tap in Solve would swap it away instead
  // of picking up the next piece.
  rig.Tap(piece.defPosition());
  Solve(game);
  EXPECT_EQ(piece.place(), piece.defPosition());
  EXPECT_TRUE(game.isComplete);
}

TEST_F(PictureLevels, PiecesTappedInMidMoveStillEndOnPlaces) {
  auto& game = Open<JigsawGameManager>(Sample<JigsawLevelConfig>());
  // A fixed seed gives the same taps in each run. The loop stops at two pieces, so that an index
  // up to 2 stays in range.
  Random random(7);
  for (int taps = 0; taps < 60 && game.items().size() > 2; ++taps)
    rig.Tap(game.items()[random.Index(3)]->node().worldPosition());
  rig.Wait(1);
  for (const auto& piece : game.items()) {
    // A scale above 1 marks a piece still in hand. It is put down first, or Solve would begin with
    // a swap.
    if (piece->node().scale().x > 1) rig.Tap(piece->node());
  }
  rig.Wait(0.3);
  Solve(game);
  EXPECT_TRUE(game.isComplete);
}

}  // namespace
