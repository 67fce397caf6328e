#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "bench/BareReplay.h"
#include "bench/Moments.h"
#include "bench/ProcessStats.h"
#include "bench/Runs.h"
#include "bench/Samples.h"
#include "bench/Series.h"
#include "bench/WindowedRig.h"
#include "rig/game/Bot.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Real time that each moment is played for at 60 frames a second, in one stretch or several.
constexpr double kPacedSeconds = 6;
constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
/// Whole frames compared with a bare replay in each moment, after its paced frames.
constexpr std::size_t kCompared = 300;
/// Frames at the start of each stretch of a moment that the renderer draws before they count for it, so that
/// it is not timed catching up on frames that the benchmark did not show it.
constexpr int kWarmUp = 5;
/// How long the bot waits on a screen that it would leave at once, for the moment to be measured.
constexpr double kLongestLinger = 30;

/// Where a counted span of paced frames began.
struct Mark {
  Clock::time_point time;
  double cpu;
  /// The same, as the kernel's ticks in /proc count it, to check the other by.
  double ticks;
};

struct Timings {
  // At 60 frames a second, the window drawn as the host's loop draws it.
  /// Of this process, all its threads: the game's and the renderer's.
  double pacedCpu = 0;
  double pacedTicks = 0;
  double pacedSeconds = 0;
  int pacedFrames = 0;
  /// Our own work each frame: the game's frame and its draw list, on the main thread's clock.
  Samples own;
  /// Real time of each whole frame: the game's frame, its draw list and the renderer's drawing and showing.
  Samples whole;
  int drawn = 0;
  /// The pixels that the renderer shaded against the window's, in the frames that it drew.
  Samples shaded;

  // Unpaced, each frame drawn and then replayed by bare SDL.
  /// The pixels that the draw list covers against the window's: what drawing all of it would shade.
  Samples overdraw;
  Samples compared;
  Samples bare;
  int graded = 0;

  int stretch = 0;
  std::optional<Mark> open;

  bool paced() const { return pacedSeconds >= kPacedSeconds; }
  bool done() const { return paced() && compared.count() >= kCompared; }

  Json ToJson() const {
    return Json()
        .Set("frames", static_cast<int>(own.count()))
        .Set("p50", own.Percentile(0.5))
        .Set("p99", own.Percentile(0.99))
        .Set("longest", own.Longest())
        .Set("pacedCpu", pacedCpu)
        .Set("pacedTicks", pacedTicks)
        .Set("pacedSeconds", pacedSeconds)
        .Set("pacedFrames", pacedFrames)
        .Set("wholeP50", whole.Percentile(0.5))
        .Set("wholeP95", whole.Percentile(0.95))
        .Set("wholeLongest", whole.Longest())
        .Set("drawn", drawn)
        .Set("shaded", shaded.Mean())
        .Set("shadedP95", shaded.Percentile(0.95))
        .Set("overdraw", overdraw.Mean())
        .Set("overdrawMeasured", static_cast<int>(overdraw.count()))
        .Set("overdrawP95", overdraw.Percentile(0.95))
        .Set("whole", compared.Total())
        .Set("bare", bare.Total())
        .Set("compared", static_cast<int>(compared.count()))
        .Set("graded", graded);
  }
};

/// Plays the series and times the chosen moments on the way.
class MomentWatch {
 public:
  explicit MomentWatch(std::vector<Moment> chosen)
      : _chosen(std::move(chosen)), _bare(_game.CanvasSize(), _game.WindowSize()) {
    _game.rig.options.runFrame = [this](App& app, float seconds) { RunFrame(app, seconds); };
  }

  Json Play() {
    _game.rig.Launch();
    Bot bot(_game.rig);
    // The bot would complete a line at once and leave a result as soon as it may.
    bot.onMove = [&] {
      const std::optional<Moment> moment = MomentNow();
      if ((moment != Moment::TypingDialogue && moment != Moment::Result) || !Wanted(*moment)) return;
      _game.rig.WaitUntil([&] { return MomentNow() != moment || _timings[*moment].done(); }, kLongestLinger,
                          "a moment to be measured");
    };
    const SeriesEnd end = PlaySeries(bot, [&](int) {
      return std::ranges::any_of(_chosen, [&](Moment moment) { return !_timings[moment].done(); });
    });
    Json moments;
    for (const Moment moment : _chosen) moments.Set(std::string(KeyOf(moment)), _timings[moment].ToJson());
    const Vec2 window = _game.WindowSize();
    return Json()
        .Set("moments", std::move(moments))
        .Set("window", Json::Array{window.x, window.y})
        .Set("lastSolved", end.lastSolved)
        .Set("stop", end.stop);
  }

 private:
  bool Wanted(Moment moment) {
    return std::ranges::find(_chosen, moment) != _chosen.end() && !_timings[moment].done();
  }

  void RunFrame(App& app, float seconds) {
    const std::optional<Moment> moment = MomentNow();
    if (std::exchange(_last, moment) != moment) {
      _next.reset();
      for (auto& [_, timing] : _timings) timing.stretch = 0, timing.open.reset();
    }
    if (!moment || !Wanted(*moment)) return Unwatched(app, seconds);
    Timings& timing = _timings[*moment];
    ++timing.stretch;
    if (!timing.paced()) return Paced(app, seconds, timing);
    timing.open.reset();
    Compared(app, seconds, timing);
  }

  /// Shows the renderer each picture the first time that it is drawn, as the window would have.
  void Unwatched(App& app, float seconds) {
    app.Frame(seconds);
    if (!app.NeedsDraw()) return;
    const DrawList& list = app.Draw();
    if (_textures.In(list)) _game.Show(list);
  }

  /// A frame in its turn at 60 a second, drawn only when it changed, as the host's loop does.
  void Paced(App& app, float seconds, Timings& timing) {
    if (_next) std::this_thread::sleep_until(*_next);
    const Clock::time_point start = Clock::now();
    const Mark mark{start, ProcessStats::PreciseCpuSeconds(), ProcessStats::CpuSeconds()};
    if (timing.open) {
      timing.pacedSeconds += std::chrono::duration<double>(start - timing.open->time).count();
      timing.pacedCpu += mark.cpu - timing.open->cpu;
      timing.pacedTicks += mark.ticks - timing.open->ticks;
      ++timing.pacedFrames;
    }
    const bool counts = timing.stretch > kWarmUp;
    timing.open = counts ? std::optional<Mark>(mark) : std::nullopt;

    const CpuStopwatch own;
    app.Frame(seconds);
    const bool draws = app.NeedsDraw() || timing.stretch == 1;
    const DrawList* list = draws ? &app.Draw() : nullptr;
    timing.own.Add(own.Seconds());
    if (list) _game.Show(*list);
    const double whole = std::chrono::duration<double>(Clock::now() - start).count();
    if (list) _textures.In(*list);
    if (counts) {
      timing.whole.Add(whole);
      if (list) {
        ++timing.drawn;
        timing.shaded.Add(_game.ShadedOverdraw());
      }
    }
    // On time, or at once when late, with no burst to catch up.
    _next = std::max((_next ? *_next : start) + kFrame, Clock::now());
  }

  /// Each frame is drawn, whether or not it changed, and its draw list replayed at once.
  void Compared(App& app, float seconds, Timings& timing) {
    _next.reset();
    const Stopwatch watch;
    app.Frame(seconds);
    const DrawList& list = app.Draw();
    _game.Show(list);
    const double whole = watch.Seconds();
    _textures.In(list);
    const Stopwatch bareWatch;
    _bare.Draw(list);
    if (timing.stretch <= kWarmUp) return;
    timing.compared.Add(whole);
    timing.bare.Add(bareWatch.Seconds());
    // Counted here, where no processor time is measured.
    timing.overdraw.Add(_game.Overdraw(list));
    if (list.grade) ++timing.graded;
  }

  std::vector<Moment> _chosen;
  WindowedRig _game;
  BareReplay _bare;
  NewTextures _textures;
  std::map<Moment, Timings> _timings;
  std::optional<Moment> _last;
  std::optional<Clock::time_point> _next;
};

}  // namespace

Json TimeMoments(const std::vector<Moment>& chosen) { return MomentWatch(chosen).Play(); }
