/*
 * Sets the arrow swinging and fades the overlay in when it starts.
 */
#include "cases/hub/tutorials/CaseNavigationTutorial.h"

REGISTER_TYPE(CaseNavigationTutorial);

namespace {

constexpr Vec2 kArrowSwing{10, 20};

}  // namespace

void CaseNavigationTutorial::OnStart() {
  Swing(Move, ivArrow->node(), kArrowSwing);
  FadeIn();
}
