/*
 * Keeps both lists and a copy of the game time in app-wide storage, not in the component, so the
 * static Add calls need no instance. Each update refreshes the time, runs the due actions, then
 * calls the sustained ones.
 */
#include "tools/DelayGame.h"

#include <atomic>

#include "tools/DueList.h"

namespace Sablecrest {
namespace {

struct Queues {
  DueList<Action, double> actions;
  DueList<std::function<void(float)>, double> sustainedActions;
  // Lets Add read the time from another thread. It is 0 until the first update, so earlier work
  // counts its delay from 0.
  std::atomic<double> currentTime = 0;
};

}  // namespace

void DelayGame::Add(Owner owner, Action action, double seconds) {
  auto& queues = app().Static<Queues>();
  queues.actions.Add(Owned(std::move(owner), std::move(action)), queues.currentTime + seconds);
}

void DelayGame::Add(Owner owner, std::function<void(float)> action, double seconds) {
  auto& queues = app().Static<Queues>();
  queues.sustainedActions.Add(Owned(std::move(owner), std::move(action)), queues.currentTime + seconds);
}

void DelayGame::OnUpdate(float) {
  auto& queues = app().Static<Queues>();
  const double now = queues.currentTime = app().time().now;
  queues.actions.RunDue(now, [](const Action& action) { action(); });
  // Taken after the due actions have run, so sustained work they add is called in this same frame.
  // With an end of 5.0 and a time of 4.75, the action gets 0.25.
  const auto sustained = queues.sustainedActions.Unexpired(now);
  for (auto entry = sustained.rbegin(); entry != sustained.rend(); ++entry) {
    const auto& [action, end] = *entry;
    action(static_cast<float>(end - now));
  }
}

}  // namespace Sablecrest
