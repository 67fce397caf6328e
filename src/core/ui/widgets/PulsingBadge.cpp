/*
 * Loops a pulse on the badge's text while the badge is shown, and can fade the whole badge in.
 */
#include "core/ui/widgets/PulsingBadge.h"

namespace {

constexpr float kRest = 0.6f;
constexpr float kPulse = 1;
constexpr float kPulseScale = 1.4f;
constexpr float kFadeIn = 0.6f;

}  // namespace

void PulsingBadge::OnShow() {
  // One round takes 1.6 seconds: 0.6 at rest, then 1 in which the scaling and the fade run
  // together.
  _sequence = Sequence(this)
                  .Wait(kRest)
                  .Append(Scale(topText->node(), kPulse).To(kPulseScale))
                  .Join(Fade(*topText, kPulse).To(0))
                  .Loop();
}

void PulsingBadge::FadeIn() {
  node().SetActive(true);
  Play(this, Fade(GetOrAddComponent<CanvasGroup>(), kFadeIn).From(0).To(1));
}
