/*
 * Keeps one list of timed actions, which Add fills from the calling thread and a repeating worker
 * job empties at each tick.
 */
#include "tools/Delay.h"

#include "platform/base/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Workers.h"
#include "platform/scene/App.h"
#include "tools/DueList.h"

namespace Sablecrest::Delay {
namespace {

constexpr double kTickSeconds = 0.1;

struct Timer {
  Timer() {
    app().device().workers->Repeat(kTickSeconds, [this, clock = app().device().clock] {
      // An action that throws ends this walk. It has already left the list, so it is not tried
      // again, and the due actions behind it wait for the next tick.
      try {
        actions.RunDue(clock->Now(), [](const Action& action) { action(); });
      } catch (const std::exception& error) {
        Log::Error(error.what());
      }
    });
  }

  DueList<Action, DateTime> actions;
};

}  // namespace

void Add(Action action, double seconds) {
  app().Static<Timer>().actions.Add(std::move(action), app().Now().AddSeconds(seconds));
}

}  // namespace Sablecrest::Delay
