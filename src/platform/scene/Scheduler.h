#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/scene/Routine.h"

/// A handle on a running timer or routine. Dropping it changes nothing.
class Activity {
 public:
  Activity() = default;

  bool running() const;
  void Stop();

 private:
  friend class Scheduler;
  struct State;

  explicit Activity(const std::shared_ptr<State>& state) : _state(state) {}

  std::weak_ptr<State> _state;
};

/// Work for the main thread, which any thread may add to.
class Mailbox {
 public:
  void Post(Owner owner, Action action);
  std::vector<std::pair<Owner, Action>> TakeAll();

 private:
  std::mutex _mutex;
  std::vector<std::pair<Owner, Action>> _posted;
};

/// Runs what was left for later. Use it through the functions below.
class Scheduler {
 public:
  Activity Add(Owner owner, Routine routine);
  const std::shared_ptr<Mailbox>& mailbox() const { return _mailbox; }

  void RunPosted();
  void RunRoutines(RoutinePhase phase);

 private:
  std::shared_ptr<Mailbox> _mailbox = std::make_shared<Mailbox>();
  std::vector<std::shared_ptr<Activity::State>> _activities;
};

/// Carries a routine on from its first wait, for as long as its owner lives.
Activity Run(Owner owner, Routine routine);
/// Calls `action` once, after so much game time.
Activity After(Owner owner, double seconds, Action action);
/// Calls `action` every frame from the next one on.
Activity EveryFrame(Owner owner, Action action);
/// Calls `action` on the main thread when the next frame begins. Any thread may post.
void Post(Owner owner, Action action);

std::shared_ptr<Mailbox> MainMailbox();

/// Wraps the answer to a request so that any thread may give it, also after the run has ended: `answer` is
/// then called on the main thread, unless its owner has gone.
template <class Answer>
auto OnMainThread(Owner owner, Answer answer) {
  return [mailbox = MainMailbox(), owner = std::move(owner), answer = std::move(answer)](auto... values) {
    mailbox->Post(owner, [answer, values...]() mutable { answer(std::move(values)...); });
  };
}
