#include <map>
#include <optional>

#include "bench/BareReplay.h"
#include "bench/Moments.h"
#include "bench/Runs.h"
#include "bench/Samples.h"
#include "bench/Series.h"
#include "bench/WindowedRig.h"
#include "rig/game/Bot.h"

namespace {

/// Whole frames compared in each moment. A software renderer takes some milliseconds over each.
constexpr std::size_t kCompared = 300;
/// Frames at the start of each stretch of a moment that both draw before either is timed, so that neither is
/// timed uploading what the other already holds.
constexpr int kWarmUp = 5;
constexpr double kLongestLine = 30;

struct Timings {
  Samples cpu;
  Samples whole;
  Samples bare;
  int stretch = 0;
  int graded = 0;

  Json ToJson() const {
    return Json()
        .Set("frames", static_cast<int>(cpu.count()))
        .Set("p50", cpu.Percentile(0.5))
        .Set("p99", cpu.Percentile(0.99))
        .Set("longest", cpu.Longest())
        .Set("whole", whole.Total())
        .Set("bare", bare.Total())
        .Set("compared", static_cast<int>(whole.count()))
        .Set("graded", graded);
  }
};

}  // namespace

Json TimeMoments() {
  WindowedRig game;
  BareReplay bare(game.CanvasSize(), game.WindowSize());
  std::map<Moment, Timings> timings;
  std::optional<Moment> last;

  // Each frame in a moment is drawn, whether or not it changed, and its draw list replayed at once.
  game.rig.options.runFrame = [&](App& app, float seconds) {
    const std::optional<Moment> moment = MomentNow();
    if (std::exchange(last, moment) != moment && moment) timings[*moment].stretch = 0;
    if (!moment) return app.Frame(seconds);
    Timings& timing = timings[*moment];
    const Stopwatch watch;
    const CpuStopwatch cpu;
    app.Frame(seconds);
    const DrawList& list = app.Draw();
    timing.cpu.Add(cpu.Seconds());
    if (timing.whole.count() >= kCompared) return;

    game.Show(list);
    const double whole = watch.Seconds();
    const Stopwatch bareWatch;
    bare.Draw(list);
    if (++timing.stretch <= kWarmUp) return;
    timing.whole.Add(whole);
    timing.bare.Add(bareWatch.Seconds());
    if (list.grade) ++timing.graded;
  };
  const auto compared = [&](Moment moment) { return timings[moment].whole.count() >= kCompared; };

  game.rig.Launch();
  Bot bot(game.rig);
  // The bot would complete each line at once.
  bot.onMove = [&] {
    if (MomentNow() != Moment::TypingDialogue || compared(Moment::TypingDialogue)) return;
    game.rig.WaitUntil([] { return MomentNow() != Moment::TypingDialogue; }, kLongestLine,
                       "a line to be typed");
  };
  const SeriesEnd end = PlaySeries(bot, [&](int) { return !std::ranges::all_of(kMoments, compared); });

  Json moments;
  for (const Moment moment : kMoments) moments.Set(std::string(Describe(moment)), timings[moment].ToJson());
  return Json().Set("moments", std::move(moments)).Set("lastSolved", end.lastSolved).Set("stop", end.stop);
}
