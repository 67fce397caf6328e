/*
 * Counts down 3 seconds from creation, showing what is left, and removes itself when the timer
 * completes.
 */
#include "games/effects/QuickClickErrorTip.h"

#include <cmath>

REGISTER_TYPE(QuickClickErrorTip);

namespace {

constexpr float kPenalty = 3;
constexpr float kTickInterval = 0.2f;
constexpr float kAppear = 0.8f;

}  // namespace

void QuickClickErrorTip::OnCreate() {
  // Rounding up shows a started second in full: at 0.4 s elapsed, 2.6 is shown as 3.
  countdownTimer->onIntervalUpdateEvent.Connect(
      this, [this](float elapsed) { tvTime->SetText(fmt::format("{}", std::ceil(kPenalty - elapsed))); });
  countdownTimer->onCompleteEvent.Connect(this, [this] { node().Destroy(); });
  Play(this, Scale(*content, kAppear).From(0).To(1).Eased(Ease::OutBack));
  countdownTimer->Init(kPenalty, kTickInterval);
  countdownTimer->StartTimer();
}
