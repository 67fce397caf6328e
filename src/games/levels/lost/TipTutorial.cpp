/*
 * Starts the arrow bobbing and fades the overlay in.
 */
#include "games/levels/lost/TipTutorial.h"

REGISTER_TYPE(TipTutorial);

namespace {

constexpr float kBob = 20;

}  // namespace

void TipTutorial::OnCreate() {
  Swing(MoveY, *ivArrow, Vec2(kBob));
  FadeIn();
}
