/*
 * Lets the bot play the series in a rig without layout checks, noting this process's resident
 * memory at each callback and its peak at the end.
 */
#include "bench/ProcessStats.h"
#include "bench/Runs.h"
#include "bench/Samples.h"
#include "bench/Series.h"
#include "rig/game/Bot.h"

Json TimeHeadlessSeries() {
  // Started before the rig is built, so the seconds include its launch.
  const Stopwatch watch;
  Rig rig({.checksLayout = false});
  rig.Launch();
  Bot bot(rig);
  Json::Array resident;
  const SeriesEnd end = PlaySeries(bot, [&](int) {
    resident.emplace_back(ProcessStats::ResidentMegabytes());
    return true;
  });
  return Json()
      .Set("seconds", watch.Seconds())
      .Set("lastSolved", end.lastSolved)
      .Set("stop", end.stop)
      .Set("residentAfter", std::move(resident))
      .Set("peak", ProcessStats::PeakMegabytes());
}
