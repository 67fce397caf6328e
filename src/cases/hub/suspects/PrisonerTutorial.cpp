/*
 * Places the tutorial on a target with a fixed offset, and on start swings its arrow and fades in.
 */
#include "cases/hub/suspects/PrisonerTutorial.h"

REGISTER_TYPE(PrisonerTutorial);

namespace {

constexpr Vec2 kArrowSwing{0, -0.1f};
constexpr Vec2 kOffsetOnCard{-30, 0};

}  // namespace

void PrisonerTutorial::UpdatePosition(Node& target) { PlaceOn(*content, target, kOffsetOnCard); }

void PrisonerTutorial::OnStart() {
  Swing(MovePivot, ivArrow->node(), kArrowSwing);
  FadeIn();
}
