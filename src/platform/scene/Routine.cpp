#include "platform/scene/Routine.h"

#include "platform/scene/App.h"

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void Routine::Step(RoutinePhase phase) {
  if (!done() && _handle.promise().wait->IsOver(phase)) _handle.resume();
}

void Routine::Rethrow() const {
  if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

Seconds::Seconds(double seconds) : _end(app().time().now + seconds), _frame(app().time().frame) {}

bool Seconds::IsOver(RoutinePhase phase) {
  // Frame times that add up to the wait on paper fall a hair short of it in floating point.
  constexpr double kSlack = 1e-5;
  const GameTime& time = app().time();
  return phase == RoutinePhase::AfterUpdate && time.frame > _frame && time.now + kSlack >= _end;
}
