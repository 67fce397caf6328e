/*
 * Plays a swipe animation for one side of the picture until the player makes the matching swipe.
 * UpdatePosition sets the side, OnUpdate measures a drag from where it was pressed, and a match
 * lowers the stored count by one and starts the exit that destroys the node.
 */
#include "games/levels/lost/DragTutorial.h"

#include <array>
#include <cmath>

#include "core/PrefsKeys.h"
#include "platform/ui/Input.h"

REGISTER_TYPE(DragTutorial);

namespace {

using Direction = DragTutorial::MouseDirection;

constexpr int kSwipesAtFirst = 2;
constexpr float kLeastSwipe = 20;
constexpr float kExit = 1;
constexpr float kTolerance = 1e-5f;

struct Side {
  Vec2 vector;
  Direction direction;
  const char* clip;
};
const std::array<Side, 4> kSides{{{{0, -1}, Direction::Down, "Drag_Tutorial_Down"},
                                  {{0, 1}, Direction::Up, "Drag_Tutorial_Up"},
                                  {{-1, 0}, Direction::Left, "Drag_Tutorial_Left"},
                                  {{1, 0}, Direction::Right, "Drag_Tutorial_Right"}}};

// The side is opposite to the swipe: (30, 50) is mostly upward and gives Down. A tie counts as
// vertical.
Direction SideUncoveredBy(Vec2 swipe) {
  if (std::abs(swipe.y) >= std::abs(swipe.x)) return swipe.y > 0 ? Direction::Down : Direction::Up;
  return swipe.x > 0 ? Direction::Left : Direction::Right;
}

}  // namespace

int DragTutorial::SwipesToEarn() { return app().store().GetInt(PrefsKeys::DragTutorial, kSwipesAtFirst); }

void DragTutorial::UpdatePosition(Vec2 targetVect) {
  const float length = Length(targetVect);
  for (const Side& side : kSides) {
    // Only the direction matters, so (0, -3) matches Down. A zero vector is skipped before the
    // division, and a diagonal leaves clip and target as they were.
    if (length <= kTolerance || Length(targetVect / length - side.vector) >= kTolerance) continue;
    context->Play(side.clip);
    targetDir = side.direction;
  }
}

void DragTutorial::OnUpdate(float) {
  const Input& input = app().input();
  if (input.pressed()) {
    _mousePos = input.position();
    _activeInput = true;
  }
  const Vec2 swipe = input.position() - _mousePos;
  if (!_activeInput || Length(swipe) <= kLeastSwipe || _exit.playing()) return;
  // One verdict for each press: after a swipe the wrong way, the player has to press again.
  _activeInput = false;
  if (SideUncoveredBy(swipe) != targetDir) return;
  app().store().SetInt(PrefsKeys::DragTutorial, SwipesToEarn() - 1);
  PlayExitAnim();
}

void DragTutorial::PlayExitAnim() {
  if (_exit.playing()) return;
  context->Stop();
  _exit = Play(this, Count(1, 0, kExit, [this](int opacity) {
                 if (opacity == 0) node().Destroy();
               }));
}
