/*
 * Times how long `FirstFrame::Await` blocks when no frame is expected, when one is shown
 * meanwhile, at its limit and on a stop. `FirstFrame` is used without an object, so its state
 * carries over from step to step and their order matters.
 */
#include <gtest/gtest.h>

#include <thread>

#include "host/system/FirstFrame.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// How long `Await` took, while `meanwhile` runs beside it.
template <typename Meanwhile>
SteadyClock::duration TimeAwait(const std::atomic<bool>& stop, std::chrono::milliseconds most,
                                Meanwhile meanwhile) {
  // Taken before the thread starts, so that the whole of its sleep falls within the measured time.
  const auto start = SteadyClock::now();
  std::thread beside(meanwhile);
  FirstFrame::Await(stop, most);
  const auto took = SteadyClock::now() - start;
  // Joined after the measurement, so that a helper that outlasts the wait does not lengthen it.
  beside.join();
  return took;
}

}  // namespace

TEST(FirstFrameTest, WaitsForTheFirstFrameOnlyWhenOneIsExpectedAndNeverLongerThanItsLimitOrAStop) {
  std::atomic<bool> stop = false;
  const auto nothing = [] {};
  const auto showLater = [] {
    std::this_thread::sleep_for(200ms);
    FirstFrame::Shown();
  };
  const auto stopLater = [&] {
    std::this_thread::sleep_for(100ms);
    stop = true;
  };
  EXPECT_LT(TimeAwait(stop, 5s, nothing), 1s) << "nothing expects a first frame";

  FirstFrame::Expect();
  EXPECT_GE(TimeAwait(stop, 5s, showLater), 200ms);
  EXPECT_LT(TimeAwait(stop, 5s, nothing), 1s) << "it has been shown";

  FirstFrame::Expect();
  const auto limited = TimeAwait(stop, 300ms, nothing);
  EXPECT_GE(limited, 300ms);
  EXPECT_LT(limited, 2s);
  EXPECT_LT(TimeAwait(stop, 5s, stopLater), 2s) << "stopped";
  // Leaves no frame expected, as that state outlives the test.
  FirstFrame::Shown();
}
