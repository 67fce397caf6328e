/*
 * Loads a worker pool with repeating, throwing and nested jobs and destroys it at the end of the
 * inner block, before the hourly counter and the log are checked.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "host/system/ThreadWorkers.h"
#include "rig/LogRecorder.h"
#include "rig/Process.h"

TEST(ThreadWorkersTest, RunsEveryJobPastAThrowingOneAndEndsWithoutWaitingForTheNextRepeat) {
  LogRecorder log;
  std::atomic<int> done = 0, beats = 0, hourly = 0;
  {
    ThreadWorkers workers;
    workers.Repeat(0.001, [&] { ++beats; });
    // Were the destructor to wait for the next repeat, the test would hang for an hour.
    workers.Repeat(3600, [&] { ++hourly; });
    workers.Run([] { throw std::runtime_error("on purpose"); });
    for (int i = 0; i < 100; ++i) workers.Run([&] { workers.Run([&] { ++done; }); });
    EXPECT_TRUE(Eventually([&] { return done == 100 && beats >= 3; }));
  }
  EXPECT_EQ(hourly, 0);
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("on purpose")));
}
