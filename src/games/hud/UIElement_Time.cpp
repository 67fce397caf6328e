/*
 * Turns a CountdownTimer into whole seconds, label text and a last-seconds pulse. Init has to run
 * first, as it attaches the timer that the other calls use and builds the pulse paused. The timer
 * then reports elapsed time to Tick, which recomputes currentTime, and colour, gradient and pulse
 * follow from that number.
 */
#include "games/hud/UIElement_Time.h"

#include <cmath>

#include "core/ui/widgets/Extensions.h"

REGISTER_TYPE(UIElement_Time);

namespace {

constexpr float kTickInterval = 0.2f;
constexpr int kWarningSeconds = 5;
constexpr float kPulse = 0.5f;
constexpr float kPulseScale = 1.3f;
/// White lets the label's gradient show as it is.
constexpr Color kWarningColor{1, 1, 1, 1};

}  // namespace

void UIElement_Time::Init(int time) {
  sequence = Sequence(this)
                 .Append(Scale(tvTime->node(), kPulse).To(kPulseScale))
                 .Append(Scale(tvTime->node(), kPulse).To(1))
                 .Loop()
                 .Pause();
  countdownTimer = &GetOrAddComponent<CountdownTimer>();
  countdownTimer->Init(static_cast<float>(time), kTickInterval);
  // Shows the full time at once instead of waiting for the first interval.
  Tick(0);
  countdownTimer->onIntervalUpdateEvent.Connect(this, [this](float elapsed) { Tick(elapsed); });
  countdownTimer->onCompleteEvent.Connect(this, [this] { onTimerComplete.Emit(); });
  tvTime->node().SetActive(true);
  infinite->SetActive(false);
}

bool UIElement_Time::warning() const { return currentTime <= kWarningSeconds; }

void UIElement_Time::Tick(float elapsed) {
  // Rounds up: with 5.2 seconds left it reads 6 and stays normal, at 5.0 it reads 5 and warns.
  currentTime = static_cast<int>(std::ceil(countdownTimer->time() - elapsed));
  tvTime->SetText(MinutesAndSeconds(currentTime));
  tvTime->SetColor(warning() ? kWarningColor : normalTextColor);
  tvTime->SetGradientOn(warning());
  if (warning()) {
    sequence.Play();
  } else {
    sequence.Rewind();
  }
}

void UIElement_Time::SetInfinite() {
  boInfinite = true;
  infinite->SetActive(true);
  tvTime->node().SetActive(false);
}

void UIElement_Time::StartTime() {
  if (!boInfinite) countdownTimer->StartTimer();
}

void UIElement_Time::Pause() {
  countdownTimer->Pause();
  sequence.Pause();
}

void UIElement_Time::Stop() {
  countdownTimer->Stop();
  sequence.Pause();
}

void UIElement_Time::Resume() {
  countdownTimer->Resume();
  // Outside the warning the pulse has to stay still.
  if (warning()) sequence.Play();
}

int UIElement_Time::GetUseTime() const {
  // For a 90-second timer with 30.4 left: 90 - 31 = 59.
  return static_cast<int>(std::ceil(countdownTimer->time())) - currentTime;
}
