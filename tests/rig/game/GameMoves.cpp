/*
 * Holds one way of playing for each kind of game, as overloads of Move. MakeMove waits while the
 * game takes no touches, then MoveIn finds the game's real type and calls the overload for it.
 * Each call reads the state afresh, does one small thing and lets game time pass, so nothing is
 * carried over from move to move. The level games pan through BringIntoView before they tap.
 */
#include "rig/game/GameMoves.h"

#include <algorithm>
#include <ranges>

#include "games/levels/difference/FindDifferenceGameManager.h"
#include "games/levels/jigsaw/JigsawGameManager.h"
#include "games/levels/lost/LostGameManager.h"
#include "games/levels/lost/LostItem.h"
#include "games/mini/crack_password/CrackPasswordGameManager.h"
#include "games/mini/empty/EmptyGameManager.h"
#include "games/mini/follow_tips/FollowTipsFindClueGameManager.h"
#include "games/mini/looking_same/LookingSameGameManager.h"
#include "games/mini/splicing/SplicingFragmentsGameManager.h"
#include "games/mini/turn_things/TurnThingsGameManager.h"
#include "platform/ui/Input.h"

namespace {

/// How long a sharp player looks before each tap, and waits for a piece to settle.
constexpr double kGlance = 0.5;
constexpr double kSettle = 0.7;
constexpr int kMostPans = 4;
constexpr float kAside = 450;

void Move(Hands& hands, LostGameManager& game) {
  for (const Ref<LostItem>& item : game.soughtItems()) {
    if (item && BringIntoView(hands, item->node(), *game.levelContent) && hands.Tap(&item->node())) break;
  }
  hands.rig.Wait(kGlance);
}

void Move(Hands& hands, FindDifferenceGameManager& game) {
  // Walks a copy, because pans and taps run the game, which may change its own list meanwhile.
  for (const auto& difference : std::vector(game.differences())) {
    const Node& object = difference.visible->node();
    const Node& frame = object.IsWithin(*game.content1) ? *game.content1 : *game.content2;
    if (BringIntoView(hands, object, frame) && hands.Tap(&object)) break;
  }
  hands.rig.Wait(kGlance);
}

void Move(Hands& hands, JigsawGameManager& game) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the taps can take pieces out of the list
  const std::vector<Ref<JigsawItem>> pieces = game.items();
  // A piece that someone else left selected is put down first.
  for (const auto& piece : pieces) {
    if (piece->node().scale().x > 1) hands.Tap(&piece->node());
  }
  for (const auto& piece : pieces) {
    // Finds who sits where this piece belongs. If that is the piece itself, it is home already;
    // otherwise the piece is tapped first and the squatter second.
    const auto squatter =
        std::ranges::find_if(pieces, [&](const auto& other) { return piece->IsEqualPos(other->place()); });
    if (squatter == pieces.end() || *squatter == piece) continue;
    if (hands.Tap(&piece->node())) hands.Tap(&(*squatter)->node());
    break;
  }
  hands.rig.Wait(kSettle);
}

void Move(Hands& hands, CrackPasswordGameManager& game) {
  // Digits count from 1 and keys from 0, so digit 3 is child 2.
  if (game.nextDigit() > 0) hands.Tap(&game.passwordKeys->child(game.nextDigit() - 1));
  hands.Pause();
}

void Move(Hands& hands, EmptyGameManager& game) { hands.Tap(&game.btComplete->node()); }

/// Follows the arrows: each one rules out the cells behind it.
void Move(Hands& hands, FollowTipsFindClueGameManager& game) {
  // Keeps a cell only if it lies strictly on the side the arrow points to; y grows downwards. For
  // a left arrow at (2, 2), cell (0, 3) gives 2 and stays, while (2, 0) gives 0 and is out. Cells
  // that are not arrows rule out nothing.
  const auto agrees = [&](const FollowTipsFindClueItem& arrow, Vec2 cell) {
    if (arrow.status() != FindItemStatus::find) return true;
    const Ref<Sprite>& picture = arrow.image->sprite();
    const Vec2 way = picture == game.leftSprite    ? Vec2(-1, 0)
                     : picture == game.rightSprite ? Vec2(1, 0)
                     : picture == game.topSprite   ? Vec2(0, -1)
                                                   : Vec2(0, 1);
    return Dot(cell - arrow.position, way) > 0;
  };
  std::vector<Ref<FollowTipsFindClueItem>> possible;
  for (const auto& cell : game.items()) {
    if (cell->status() == FindItemStatus::normal && std::ranges::all_of(game.items(), [&](const auto& arrow) {
          return agrees(*arrow, cell->position);
        })) {
      possible.push_back(cell);
    }
  }
  if (possible.empty()) throw RigFailure("the arrows contradict each other");
  // Taps the candidate nearest to the average position, so that the answer rules out about half.
  // With candidates at x = 0 to 4 in one row, the average is 2 and the middle cell is tapped.
  Vec2 middle(0);
  for (const auto& cell : possible) middle += cell->position / static_cast<float>(possible.size());
  hands.Tap(&std::ranges::min(possible, {}, [&](const auto& cell) {
               return SquaredLength(cell->position - middle);
             })->node());
  hands.Pause();
}

void Move(Hands& hands, LookingSameGameManager& game) {
  for (const auto& choice : game.intreferenceObjectList) {
    if (choice->image->sprite() == game.targetImage->sprite() && hands.Tap(choice->transform.get())) break;
  }
  hands.rig.Wait(kGlance);
}

/// Brings each fragment to its place in the finished picture, the topmost first.
void Move(Hands& hands, SplicingFragmentsGameManager& game) {
  std::vector<Ref<SplicingFragmentsItem>> pieces = game.items();
  // A later sibling is drawn over an earlier one, so descending order puts the topmost first.
  std::ranges::sort(pieces, std::greater{}, [](const auto& piece) { return piece->node().siblingIndex(); });
  // Anchored positions are in the parent's space, while a drag needs a distance in world space.
  const auto wayHome = [](const SplicingFragmentsItem& piece) {
    return piece.node().parent()->ToWorld().Vector(piece.defaultAnchorPos() -
                                                   piece.node().anchoredPosition());
  };
  const auto isAstray = [&](const auto& piece) { return Length(wayHome(*piece)) > 1; };
  const auto isLoose = [](const auto& piece) { return !piece->IsLinkCompleteAll(); };
  const bool allHome = std::ranges::none_of(pieces, isAstray);

  for (const auto& piece : pieces) {
    // Fragments that lie right but have not been joined need only be picked up and put down.
    if (!(allHome ? isLoose(piece) : isAstray(piece)) || !hands.rig.TouchPoint(piece->node())) continue;
    hands.Drag(piece->node(), wayHome(*piece));
    return hands.rig.Wait(kSettle);
  }
  // What is wanted lies buried: the fragments on it go aside, one by one.
  const auto buried =
      std::ranges::find_if(pieces, [&](const auto& p) { return allHome ? isLoose(p) : isAstray(p); });
  if (buried == pieces.end()) return hands.Pause();
  const Node& wanted = (*buried)->node();
  // Each round drags off whatever is hit at the wanted fragment's position, towards the other half
  // of the screen. The count of pieces bounds the rounds; if the fragment is still covered after
  // them, the drag below gives up and only pauses.
  for (std::size_t i = 0; i < pieces.size() && !hands.rig.TouchPoint(wanted); ++i) {
    const Vec2 spot = wanted.worldPosition();
    const Node* cover = app().input().Hit(spot);
    hands.Drag(cover ? *cover : pieces[i]->node(), Vec2(0, spot.y > 0 ? -kAside : kAside));
  }
  hands.Drag(wanted, wayHome(**buried));
  hands.rig.Wait(kSettle);
}

/// Moves whatever lies on the clue to the edge of the table.
void Move(Hands& hands, TurnThingsGameManager& game) {
  const Node& clue = game.items().front()->node();
  if (hands.rig.TouchPoint(clue)) return void(hands.Tap(&clue));
  const Vec2 spot = clue.worldPosition();
  const Rect table = game.items().front()->table->WorldBounds();
  // The corner is opposite to the clue on both axes: a clue right of the centre gives x = 0, one
  // left of it x = 1.
  const Vec2 farCorner = table.At({spot.x > table.center().x ? 0 : 1, spot.y > table.center().y ? 0 : 1});
  const auto& items = game.items();
  // Item 0 is the clue itself, so the search starts after it.
  for (size_t i = 1; i < items.size(); ++i) {
    const auto& item = items[i];
    if (item->node().WorldBounds().Contains(spot) && hands.rig.TouchPoint(item->node())) {
      return void(hands.Drag(item->node(), farCorner - item->node().worldPosition()));
    }
  }
  // The things on the clue are themselves buried.
  const Node& topmost = game.lostTutorialContent->child(game.lostTutorialContent->childCount() - 1);
  hands.Drag(topmost, Vec2(0, 100));
}

// The fold stops at the first type that fits, so at most one overload runs. It answers whether the
// game is known, not whether the move achieved anything. A new game needs its overload above this
// template and its type in MakeMove's list.
template <class... Games>
bool MoveIn(Hands& hands, BaseGameManager& game) {
  const auto tryAs = [&]<class Game>(Game* known) {
    if (known) Move(hands, *known);
    return known != nullptr;
  };
  return (tryAs(dynamic_cast<Games*>(&game)) || ...);
}

}  // namespace

bool BringIntoView(Hands& hands, const Node& object, const Node& frame) {
  const Ref<const Node> target = &object;
  for (int pan = 0; pan < kMostPans && target && !hands.rig.TouchPoint(*target); ++pan) {
    const Rect view = frame.WorldBounds();
    const Vec2 way = view.center() - target->WorldBounds().center();
    // The drag runs from one side of the centre to the other, so each half is half the way. In a
    // frame 1000 wide, an object 300 off gives a drag from -150 to 150; one 900 off is held to 350
    // each way, moves 700, and leaves 200 for the next pan.
    const Vec2 reach = view.size() * 0.35f;
    const Vec2 half{std::clamp(way.x / 2, -reach.x, reach.x), std::clamp(way.y / 2, -reach.y, reach.y)};
    // The object is almost central already, so panning further would not uncover it.
    if (Length(half) < 20) break;
    hands.rig.Drag(view.center() - half, view.center() + half);
  }
  return target && hands.rig.TouchPoint(*target);
}

void MakeMove(Hands& hands, BaseGameManager& game) {
  if (!game.takesTouches()) return hands.Pause();
  if (!MoveIn<LostGameManager, FindDifferenceGameManager, JigsawGameManager, CrackPasswordGameManager,
              EmptyGameManager, FollowTipsFindClueGameManager, LookingSameGameManager,
              SplicingFragmentsGameManager, TurnThingsGameManager>(hands, game)) {
    throw RigFailure("the bot does not know the game " + game.node().name);
  }
}
