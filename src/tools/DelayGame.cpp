#include "tools/DelayGame.h"

#include <atomic>

#include "tools/DueList.h"

namespace Sablecrest {
namespace {

template <class... Args>
struct Owned {
  Owner owner;
  std::function<void(Args...)> action;

  void operator()(Args... args) const {
    if (owner) action(args...);
  }
};

struct Queues {
  DueList<Owned<>, double> actions;
  DueList<Owned<float>, double> sustainedActions;
  std::atomic<double> currentTime = 0;
};

}  // namespace

void DelayGame::Add(Owner owner, Action action, double seconds) {
  auto& queues = app().Static<Queues>();
  queues.actions.Add({std::move(owner), std::move(action)}, queues.currentTime + seconds);
}

void DelayGame::Add(Owner owner, std::function<void(float)> action, double seconds) {
  auto& queues = app().Static<Queues>();
  queues.sustainedActions.Add({std::move(owner), std::move(action)}, queues.currentTime + seconds);
}

void DelayGame::OnUpdate(float) {
  auto& queues = app().Static<Queues>();
  const double now = queues.currentTime = app().time().now;
  queues.actions.RunDue(now, [](const Owned<>& action) { action(); });
  const auto sustained = queues.sustainedActions.Unexpired(now);
  for (auto entry = sustained.rbegin(); entry != sustained.rend(); ++entry) {
    const auto& [action, end] = *entry;
    action(static_cast<float>(end - now));
  }
}

}  // namespace Sablecrest
