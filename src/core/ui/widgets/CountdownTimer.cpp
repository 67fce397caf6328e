/*
 * Counts fixed updates as whole steps, raises a tick whenever an interval has passed, and checks
 * for the end on those ticks alone. With a time of 10 and an interval of 3, it completes at 12.
 */
#include "core/ui/widgets/CountdownTimer.h"

#include <cmath>

REGISTER_TYPE(CountdownTimer);

void CountdownTimer::Init(float time, float interval) {
  _time = time;
  _interval = interval;
  _steps = 0;
  _lastTime = 0;
  _enable = false;
  _pause = true;
}

void CountdownTimer::StartTimer() {
  _enable = true;
  _pause = false;
  onIntervalUpdateEvent.Emit(currentTime());
}

// Leaves the pause flag alone, so a paused timer stays paused until it is resumed.
void CountdownTimer::AddTime(float time) {
  _time += time;
  onIntervalUpdateEvent.Emit(currentTime());
  _enable = true;
}

float CountdownTimer::currentTime() const {
  return static_cast<float>(_steps) / std::round(1 / GameTime::kFixedStep);
}

void CountdownTimer::OnFixedUpdate() {
  if (!_enable || _pause) return;
  ++_steps;
  // A tenth of a step of tolerance keeps float error from delaying a tick by a whole step.
  constexpr float kRounding = GameTime::kFixedStep / 10;
  if (currentTime() + kRounding < _lastTime + _interval) return;

  _lastTime = currentTime();
  onIntervalUpdateEvent.Emit(_lastTime);
  if (_lastTime < _time) return;
  _enable = false;
  onCompleteEvent.Emit();
}
