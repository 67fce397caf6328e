/*
 * Swings the arrow by its pivot and fades the overlay in at the start.
 */
#include "cases/hub/tutorials/PassLevelTutorial.h"

REGISTER_TYPE(PassLevelTutorial);

namespace {

constexpr Vec2 kPivotSwing{0, -0.1f};

}  // namespace

void PassLevelTutorial::OnStart() {
  Swing(MovePivot, ivArrow->node(), kPivotSwing);
  FadeIn();
}
