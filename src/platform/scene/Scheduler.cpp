/*
 * Steps owned routines phase by phase and runs actions that were posted from any thread. A routine
 * comes in through Add, is carried on by RunRoutines, and is dropped at the end of a pass that
 * finds it done or without an owner. The scheduler holds the states, while an Activity has a weak
 * pointer, so it reads as not running once its state is erased.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/App.h"

struct Activity::State {
  /// Absent once it has been stopped, too.
  Owner owner;
  Routine routine;

  bool running() const { return owner && !routine.done(); }
};

namespace {

Routine CallAfter(double seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

Routine CallEveryFrame(Action action) {
  while (true) {
    co_await NextFrame();
    app().Guard(action);
  }
}

}  // namespace

bool Activity::running() const {
  const auto state = _state.lock();
  return state && state->running();
}

void Activity::Stop() {
  // Clears the owner but leaves the state in the list until RunRoutines erases it, so a routine
  // can stop itself in the middle of a step.
  if (const auto state = _state.lock()) state->owner = nullptr;
}

void Mailbox::Post(Owner owner, Action action) {
  const std::lock_guard lock(_mutex);
  _posted.emplace_back(std::move(owner), std::move(action));
}

std::vector<std::pair<Owner, Action>> Mailbox::TakeAll() {
  const std::lock_guard lock(_mutex);
  // Emptying the list under the lock lets the actions run without it: one that posts again does
  // not deadlock, and its post waits for the next TakeAll.
  return std::exchange(_posted, {});
}

Activity Scheduler::Add(Owner owner, Routine routine) {
  if (routine.done()) {
    app().Guard([&] { routine.Rethrow(); });
    return {};
  }
  return Activity(_activities.emplace_back(
      std::make_shared<Activity::State>(Activity::State{std::move(owner), std::move(routine)})));
}

void Scheduler::RunPosted() {
  for (const auto& [owner, action] : _mailbox->TakeAll()) {
    if (owner) app().Guard(action);
  }
}

void Scheduler::RunRoutines(RoutinePhase phase) {
  // The count is fixed first, so routines added during the pass wait for the next one. Adding may
  // reallocate the vector, hence the index; the states themselves stay put.
  for (std::size_t i = 0, count = _activities.size(); i < count; ++i) {
    Activity::State& activity = *_activities[i];
    if (!activity.running()) continue;
    app().Guard([&] {
      activity.routine.Step(phase);
      activity.routine.Rethrow();
    });
  }
  std::erase_if(_activities, [](const auto& activity) { return !activity->running(); });
}

Activity Run(Owner owner, Routine routine) {
  return app().scheduler().Add(std::move(owner), std::move(routine));
}

Activity After(Owner owner, double seconds, Action action) {
  return Run(std::move(owner), CallAfter(seconds, std::move(action)));
}

Activity EveryFrame(Owner owner, Action action) {
  return Run(std::move(owner), CallEveryFrame(std::move(action)));
}

void Post(Owner owner, Action action) { MainMailbox()->Post(std::move(owner), std::move(action)); }

std::shared_ptr<Mailbox> MainMailbox() { return app().scheduler().mailbox(); }
