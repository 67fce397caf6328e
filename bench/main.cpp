// Measures the game against its targets of speed and memory in one run, and prints a table of the figures
// beside the targets. Whatever plays the game does so in a process of its own.

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <span>

#include "bench/Desktop.h"
#include "bench/DesktopRuns.h"
#include "bench/Moments.h"
#include "bench/Runs.h"
#include "bench/Table.h"
#include "host/storage/FolderPackage.h"
#include "platform/base/Strings.h"
#include "rig/Places.h"

namespace fs = std::filesystem;

namespace {

using Verdict = Table::Verdict;

// The game's processor time over the floor's, both in cores.
constexpr double kMostFloorRatio = 2;
// Seconds, held against the 95th percentile; at 60 frames a second each has about 16.67 ms.
constexpr double kMostWholeFrame = 16.7e-3;
// Seconds, held against the 99th percentile.
constexpr double kMostFrameCpu = 0.5e-3;
/// What a moment's processor time counts only when it was measured at, near enough.
constexpr double kLeastFps = 57;
// The fewest seconds of paced frames with which a ratio to the floor can be met.
constexpr double kLeastPaced = 5;
// The game's median launch over the bare window's.
constexpr double kMostLaunch = 2;
// Seconds. The child counts its stalls against a constant of its own in WatchPlay.cpp, and AddPlay
// prints this one beside that count, so the two must stay equal.
constexpr double kMostStall = 16e-3;
// Megabytes above what the bare window holds.
constexpr double kMostMemory = 300;
// A fraction: 200 MB after the early case allows 220 MB after the late one.
constexpr double kMostGrowth = 0.10;
// A fraction of one core.
constexpr double kMostIdleShare = 0.02;
/// Nothing, as near as the kernel's clock ticks tell over the span.
constexpr double kMostHiddenShare = 0.002;
// Seconds. The target's text in AddSeries is written out by hand and does not follow this value.
constexpr double kMostSeries = 120;
constexpr double kLongestChild = 3600;
/// The cases between which memory should not grow.
constexpr int kEarlyCase = 4, kLateCase = 11;
constexpr const char* kFloorWhat =
    "floor: a bare SDL window drawing one blended picture of its size at 60 fps";

// The child's half of InChild: the first word picks the measurement, whose figures go as JSON into
// the file that the parent named. A failure is printed to stderr and gives exit code 1, by which
// the parent knows that there is no result to read.
int RunChild(const std::vector<std::string>& words, const fs::path& result) {
  const std::string& name = words.front();
  try {
    Json figures;
    if (name == "series") figures = TimeHeadlessSeries();
    if (name == "play") figures = WatchPlay();
    if (name == "moments") {
      std::vector<Moment> chosen;
      // The words after the name are moment keys; an unknown one makes value() throw, which ends
      // in the catch below.
      for (const std::string& key : std::span(words).subspan(1)) chosen.push_back(MomentNamed(key).value());
      figures = TimeMoments(chosen);
    }
    // Still null when the name matched none of the measurements above.
    if (figures.isNull()) throw std::runtime_error("there is no measurement " + name);
    WriteWholeFile(result, figures.Dump());
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench {}: {}\n", name, error.what());
    return 1;
  }
}

/// Runs a measurement in a process of its own: on the desktop where there is one.
Json InChild(const std::optional<Desktop>& desktop, const std::vector<std::string>& words) {
  // Declared first and so destroyed last, after the child's handle and after the result has been
  // read.
  const TemporaryFolder folder;
  const fs::path result = folder.path() / "figures.json";
  // /proc/self/exe leads to the running binary, so the child is this same program wherever it was
  // started from. "--child" and the result's path must come first, as main looks for them there.
  std::vector<std::string> command{fs::read_symlink("/proc/self/exe"), "--child", result};
  command.insert(command.end(), words.begin(), words.end());
  // Without a desktop the process is started directly, as for the headless series. The callers
  // whose measurement needs a window check for a desktop before they come here.
  const auto child = desktop ? desktop->Start(command) : std::make_unique<Process>(command);
  Eventually([&] { return !child->Running(); }, kLongestChild);
  if (child->Wait() != 0) {
    const std::string output = child->Output();
    // Only the last line of the output goes into the message. Searching from size - 2 steps over a
    // newline at the very end: in "a\nb\n", of four characters, the search starts at index 2,
    // finds the break at 1 and takes the text from 2 on. With no earlier break rfind gives npos,
    // and npos + 1 is 0, so the whole output is taken.
    throw std::runtime_error(output.substr(output.rfind('\n', output.size() - 2) + 1));
  }
  return Json::Parse(ReadWholeFile(result).value());
}

// Takes seconds: 0.0125 gives "12.50 ms".
std::string Milliseconds(double seconds) { return fmt::format("{:.2f} ms", seconds * 1e3); }

// For an even count this is the upper of the two middle values: of 1, 2, 3 and 4 it is index 2,
// the value 3. An empty list makes at() throw, which AddLaunch turns into an unmeasured row.
double Median(const Json& values) {
  std::vector<double> sorted;
  for (const Json& value : values.AsArray()) sorted.push_back(value.AsDouble());
  std::ranges::sort(sorted);
  return sorted.at(sorted.size() / 2);
}

/// How far a series got, for a line whose figures cover only that much.
std::string Reach(const Json& figures) {
  // -1 when no case was solved, as SeriesEnd starts out. Cases count from 0, so a whole series
  // reads "cases 0–11 of 12".
  const int last = figures["lastSolved"].AsInt();
  const std::string reached = last < 0 ? "no case solved" : fmt::format("cases 0–{} of 12", last);
  const std::string& stop = figures["stop"].AsString();
  return stop.empty() ? reached : reached + "; " + stop;
}

/// The floor's share of a core, or why there is none.
std::optional<double> AddFloor(Table& table, const std::optional<Desktop>& desktop,
                               std::optional<Vec2> window, const std::string& what) {
  // A missing display or window size is thrown like a failed measurement, so that all of them end
  // in the one catch, as an unmeasured row with its reason, and the run goes on.
  try {
    if (!desktop) throw std::runtime_error("there is no display");
    if (!window) throw std::runtime_error("the game's window was never measured");
    const Json floor = MeasureFloor(*desktop, *window);
    const double cores = floor["cores"].AsDouble();
    table.Add(what,
              fmt::format("{:.3f} cores ({:.1f} fps over {:.1f} s; \"{}\")", cores, floor["fps"].AsDouble(),
                          floor["seconds"].AsDouble(), floor["drew"].AsString()),
              "the yardstick", Verdict::NoLimit);
    // AddMoments divides by this; the second call, at the end of main, wants only the row.
    return cores;
  } catch (const std::exception& error) {
    table.AddUnmeasured(what, error.what(), "the yardstick");
    return std::nullopt;
  }
}

/// One line for each chosen moment, for one figure of it.
void AddMomentLines(Table& table, const Json& figures, const std::vector<Moment>& chosen,
                    const std::string& figure, const std::string& target,
                    const std::function<void(const std::string& what, const Json& moment)>& add) {
  for (const Moment moment : chosen) {
    const std::string what = figure + ": " + std::string(Describe(moment));
    const Json& measured = figures["moments"][std::string(KeyOf(moment))];
    // `add` is therefore called only for moments with at least one frame; the others get a row
    // that says how far the bot came.
    if (measured["frames"].AsInt() == 0) {
      table.AddUnmeasured(what, "never reached (" + Reach(figures) + ")", target);
      continue;
    }
    add(what, measured);
  }
}

/// Gives the size of the game's window, for the floor.
std::optional<Vec2> AddMoments(Table& table, const std::optional<Desktop>& desktop,
                               const std::vector<Moment>& chosen) {
  // Made from the constants, so these texts follow a change to them: a ratio of 2 reads "at most
  // 2×".
  const std::string ratioTarget = fmt::format("at most {:g}×", kMostFloorRatio);
  const std::string wholeTarget = fmt::format("p95 at most {} ms", kMostWholeFrame * 1e3);
  const std::string cpuTarget = fmt::format("p99 at most {} ms", kMostFrameCpu * 1e3);
  Json figures;
  try {
    if (!desktop) throw std::runtime_error("there is no display");
    std::vector<std::string> words{"moments"};
    // The child turns each key back into its moment with MomentNamed, so KeyOf and MomentNamed
    // must agree.
    for (const Moment moment : chosen) words.emplace_back(KeyOf(moment));
    // One child measures all the chosen moments, so its failure costs the whole group, which is
    // then told in a single row.
    figures = InChild(desktop, words);
  } catch (const std::exception& error) {
    table.AddUnmeasured("the moments of play", error.what(),
                        ratioTarget + ", " + wholeTarget + ", " + cpuTarget);
    return std::nullopt;
  }
  // The floor is drawn in a window of this size, both just below and, through the return value,
  // again at the end of main.
  const Json::Array& size = figures["window"].AsArray();
  const Vec2 window{size.at(0).AsDouble(), size.at(1).AsDouble()};
  fmt::print(stderr, "== The floor\n");
  // Measured before any line is added, because the first group of lines divides by it. Without it
  // only those ratios are unmeasured; the other figures still get their rows.
  const std::optional<double> floor = AddFloor(table, desktop, window, kFloorWhat);

  AddMomentLines(table, figures, chosen, "CPU against the floor", ratioTarget, [&](auto& what, auto& moment) {
    // Processor seconds over real seconds give cores: 0.6 s used in 10 s is 0.06 cores, which
    // against a floor of 0.04 is 1.50×.
    const double seconds = moment["pacedSeconds"].AsDouble();
    const double cores = moment["pacedCpu"].AsDouble() / seconds;
    const double fps = moment["pacedFrames"].AsInt() / seconds;
    const std::string detail =
        fmt::format("{:.3f} cores at {:.1f} fps over {:.1f} s; {:.3f} by /proc's ticks", cores, fps, seconds,
                    moment["pacedTicks"].AsDouble() / seconds);
    // The game's own figures are still told, in the place of the reason.
    if (!floor) return table.AddUnmeasured(what, detail + ", with no floor", ratioTarget);
    const double ratio = cores / *floor;
    // Fewer frames than asked for would cost less than a moving screen does.
    const bool sound = fps >= kLeastFps && seconds >= kLeastPaced;
    // A ratio within the limit is not enough: 1.50× at 50 fps is missed, because the frame rate is
    // under kLeastFps.
    table.Add(what, fmt::format("{:.2f}× ({}{})", ratio, detail, sound ? "" : ": too few frames a second"),
              ratioTarget, ratio <= kMostFloorRatio && sound ? Verdict::Met : Verdict::Missed);
  });
  AddMomentLines(table, figures, chosen, "whole frame at 60 fps", wholeTarget, [&](auto& what, auto& moment) {
    // The verdict rests on this percentile alone, so the longest frame may run over the limit in a
    // row that is met.
    const double p95 = moment["wholeP95"].AsDouble();
    table.Add(what,
              fmt::format("p95 {} (median {}, longest {}, {} frames drawn)", Milliseconds(p95),
                          Milliseconds(moment["wholeP50"].AsDouble()),
                          Milliseconds(moment["wholeLongest"].AsDouble()), moment["drawn"].AsInt()),
              wholeTarget, p95 <= kMostWholeFrame ? Verdict::Met : Verdict::Missed);
  });
  AddMomentLines(table, figures, chosen, "our CPU per frame", cpuTarget, [&](auto& what, auto& moment) {
    // Nearer the extreme than the whole frame's 95th percentile, so fewer slow frames are enough
    // to miss this target.
    const double p99 = moment["p99"].AsDouble();
    table.Add(what,
              fmt::format("p99 {} (median {}, longest {}, {} frames)", Milliseconds(p99),
                          Milliseconds(moment["p50"].AsDouble()), Milliseconds(moment["longest"].AsDouble()),
                          moment["frames"].AsInt()),
              cpuTarget, p99 <= kMostFrameCpu ? Verdict::Met : Verdict::Missed);
  });
  AddMomentLines(table, figures, chosen, "overdraw as the renderer shaded it", "no limit",
                 [&](auto& what, auto& moment) {
                   table.Add(what,
                             fmt::format("{:.2f}× the window's pixels (p95 {:.2f}×, {} frames drawn)",
                                         moment["shaded"].AsDouble(), moment["shadedP95"].AsDouble(),
                                         moment["drawn"].AsInt()),
                             "no limit", Verdict::NoLimit);
                 });
  AddMomentLines(
      table, figures, chosen, "overdraw of the draw list", "no limit", [&](auto& what, auto& moment) {
        const int measured = moment["overdrawMeasured"].AsInt();
        // The moment had frames, or AddMomentLines would not have called this, but overdraw is
        // counted apart from them and its count may still be 0.
        if (measured == 0)
          return table.AddUnmeasured(what, "left before its frames were counted", "no limit");
        table.Add(what,
                  fmt::format("{:.2f}× the window's pixels (p95 {:.2f}×, {} frames)",
                              moment["overdraw"].AsDouble(), moment["overdrawP95"].AsDouble(), measured),
                  "no limit", Verdict::NoLimit);
      });
  AddMomentLines(table, figures, chosen, "whole frame against bare SDL", "no limit",
                 [&](auto& what, auto& moment) {
                   const int compared = moment["compared"].AsInt();
                   // Also keeps the averages below from dividing by no frames.
                   if (compared == 0)
                     return table.AddUnmeasured(what, "left before its frames were compared", "no limit");
                   // Totals in seconds over the same frames, so the ratio needs no count: 0.9 s
                   // against 0.6 s over 300 frames is 1.50×, or 3.00 ms against 2.00 ms a frame.
                   const double whole = moment["whole"].AsDouble(), bare = moment["bare"].AsDouble();
                   // Mentioned in the row only when it is not 0.
                   const int graded = moment["graded"].AsInt();
                   table.Add(what,
                             fmt::format("{:.2f}× ({} against {} a frame, {} frames{})", whole / bare,
                                         Milliseconds(whole / compared), Milliseconds(bare / compared),
                                         compared, graded ? fmt::format(", {} graded", graded) : ""),
                             "no limit", Verdict::NoLimit);
                 });
  return window;
}

/// Gives the bare window's memory, for the line on the game's.
std::optional<double> AddLaunch(Table& table, const std::optional<Desktop>& desktop,
                                const ReturningPlayer& player) {
  const char* what = "launch to first frame, against a bare SDL window";
  try {
    if (!desktop) throw std::runtime_error("there is no display");
    const Json figures = TimeLaunches(*desktop, player);
    // Medians, so that one unusually slow launch hardly moves the ratio: 1200 ms against 800 ms is
    // 1.50×.
    const double game = Median(figures["game"]), bare = Median(figures["bare"]);
    table.AddAtMost(what, game / bare, kMostLaunch, "{:.2f}×",
                    fmt::format("({:.0f} ms against {:.0f} ms, medians of {})", game * 1e3, bare * 1e3,
                                figures["game"].AsArray().size()));
    return figures["bareMemory"].AsDouble();
  } catch (const std::exception& error) {
    table.AddUnmeasured(what, error.what(), "at most 2×");
    // AddPlay then has nothing to subtract and leaves its memory row unmeasured.
    return std::nullopt;
  }
}

// Adds three rows from one series played in a window: the longest stall, the peak memory and the
// growth between two cases. For the first two, a limit already broken is a miss however early the
// series ended, while a limit kept over part of the series is only `SoFar`, since the cases not
// played could still break it.
void AddPlay(Table& table, const std::optional<Desktop>& desktop, std::optional<double> bareMemory) {
  const char* stallWhat = "longest main-thread stall outside a closed cover, first showings included";
  const char* memoryWhat = "peak memory above a bare SDL window";
  const std::string growthWhat =
      fmt::format("memory after case {} against after case {}", kLateCase, kEarlyCase);
  // The target texts of these rows are written out by hand, so a change to kMostStall, kMostMemory
  // or kMostGrowth has to be made in them too.
  const char* growthTarget = "within 10%";
  Json figures;
  try {
    if (!desktop) throw std::runtime_error("there is no display");
    figures = InChild(desktop, {"play"});
  } catch (const std::exception& error) {
    // Each row is still added, with the same reason, so the table has its three lines either way.
    table.AddUnmeasured(stallWhat, error.what(), "at most 16 ms");
    table.AddUnmeasured(memoryWhat, error.what(), "at most 300 MB");
    table.AddUnmeasured(growthWhat, error.what(), growthTarget);
    return;
  }
  // The three counts can add up to less than all the stalls, as WatchPlay sorts only those frames
  // that it showed in the window.
  fmt::print(
      stderr,
      "Of the frames over {}: {} waited for a decode, {} uploaded pictures without waiting, {} only drew\n",
      Milliseconds(kMostStall), figures["stallsWaiting"].AsInt(), figures["stallsUploading"].AsInt(),
      figures["stallsDrawing"].AsInt());
  fmt::print(stderr, "The slowest frames outside a closed cover:\n");
  // WatchPlay keeps at most twelve of them, the longest first.
  for (const Json& frame : figures["slowest"].AsArray()) fmt::print(stderr, "  {}\n", frame.AsString());
  // The last of twelve cases, counted from 0.
  const bool complete = figures["lastSolved"].AsInt() == 11;
  const double stall = figures["longest"].AsDouble();
  // 18 ms is missed even after three cases; 12 ms is met after all twelve but only met so far
  // after three.
  table.Add(stallWhat,
            fmt::format("{} ({}; {} of {} frames over {}; {})", Milliseconds(stall),
                        figures["longestAt"].AsString(), figures["stalls"].AsInt(), figures["frames"].AsInt(),
                        Milliseconds(kMostStall), Reach(figures)),
            "at most 16 ms",
            stall > kMostStall ? Verdict::Missed
            : complete         ? Verdict::Met
                               : Verdict::SoFar);

  const double peak = figures["peak"].AsDouble();
  // Choose turns the launch on whenever it turns play on, so this is empty only when the launch
  // could not be measured.
  if (bareMemory) {
    const double above = peak - *bareMemory;
    table.Add(
        memoryWhat,
        fmt::format("{:.0f} MB ({:.0f} MB against {:.0f} MB; {})", above, peak, *bareMemory, Reach(figures)),
        "at most 300 MB",
        above > kMostMemory ? Verdict::Missed
        : complete          ? Verdict::Met
                            : Verdict::SoFar);
  } else {
    table.AddUnmeasured(memoryWhat,
                        fmt::format("the game peaked at {:.0f} MB, the bare window unmeasured", peak),
                        "at most 300 MB");
  }

  const Json::Array& resident = figures["residentAfter"].AsArray();
  // One entry is added after each solved case, so reaching index 11 takes twelve. With fewer there
  // is no late case to compare, and the row lists what was held after each case instead.
  if (std::ssize(resident) <= kLateCase) {
    const Json::Array& allocated = figures["allocatedAfter"].AsArray();
    std::string held;
    // WatchPlay appends to both lists at the same moment, so one index serves both.
    for (std::size_t number = 0; number < resident.size(); ++number) {
      held += fmt::format("{}{}: {:.0f} MB ({:.0f} allocated)", number ? ", " : "", number,
                          resident[number].AsDouble(), allocated[number].AsDouble());
    }
    table.AddUnmeasured(growthWhat, fmt::format("the series ends first; held after case {}", held),
                        growthTarget);
    return;
  }
  // The index is the case's number, because the series starts at case 0 and leaves none out.
  const double early = resident[kEarlyCase].AsDouble(), late = resident[kLateCase].AsDouble();
  // The limit is on growth alone, so memory that shrank is met. 210 MB against 200 MB reads
  // "+5.0%" and is met; 225 MB is missed.
  table.Add(growthWhat,
            fmt::format("{:+.1f}% ({:.0f} MB against {:.0f} MB)", (late / early - 1) * 100, late, early),
            growthTarget, late <= early * (1 + kMostGrowth) ? Verdict::Met : Verdict::Missed);
}

void AddIdle(Table& table, const std::optional<Desktop>& desktop, const ReturningPlayer& player) {
  try {
    if (!desktop) throw std::runtime_error("there is no display");
    // Both shares come from this one measurement, so when it fails a single row stands for the
    // two.
    const Json figures = MeasureIdle(*desktop, player);
    // Shares of a core become per cent on both sides of the comparison: 0.004 reads "0.40% of a
    // core" beside "at most 2.00% of a core".
    table.AddAtMost("CPU on a still screen", figures["still"].AsDouble() * 100, kMostIdleShare * 100,
                    "{:.2f}% of a core", "(home, where " + player.stillness() + ")");
    table.AddAtMost("CPU minimised", figures["hidden"].AsDouble() * 100, kMostHiddenShare * 100,
                    "{:.2f}% of a core", "(" + figures["hiddenHow"].AsString() + ")");
  } catch (const std::exception& error) {
    table.AddUnmeasured("CPU on a still screen, or minimised", error.what(),
                        "at most 2% of a core; minimised, at most 0.2%");
  }
}

void AddSeries(Table& table) {
  const char* what = "the bot's whole series, headless";
  try {
    // Given no desktop, the series runs even when main could open no display.
    const Json figures = InChild(std::nullopt, {"series"});
    const double seconds = figures["seconds"].AsDouble();
    const bool complete = figures["lastSolved"].AsInt() == 11;
    // As in AddPlay, the miss is tested first: 130 s is missed wherever the series ended, and 50 s
    // is met only if it was complete.
    table.Add(what, fmt::format("{:.1f} s ({})", seconds, Reach(figures)), "at most 120 s",
              seconds > kMostSeries ? Verdict::Missed
              : complete            ? Verdict::Met
                                    : Verdict::SoFar);
  } catch (const std::exception& error) {
    table.AddUnmeasured(what, error.what(), "at most 120 s");
  }
}

/// What a run measures: the rows that `--only` names, or all.
struct Choice {
  // In the order of kMoments and without repeats; empty when no moment is to be measured.
  std::vector<Moment> moments;
  bool launch = false, play = false, idle = false, series = false;
};

// The names listed here must be kept in step with those that Choose and MomentNamed accept.
constexpr const char* kUsage = R"(usage: bench [--only ROW,...]

Plays the game in processes of its own, each in a window where one is needed (under an X server of its own
when DISPLAY is unset), and prints each figure beside its target.

--only ROW,...  measures only these rows, which are:
  crime-scene, pile, hub, dialogue, result, difference, jigsaw
                  a moment of play, beside the floor drawn in the same run: its CPU against the floor, its
                  whole frame, our CPU per frame, its overdraw (as the renderer shaded it, and of the
                  whole draw list), and its frames against bare SDL
  moments         all seven of them
  launch          launch to first frame against a bare window
  play            the series in a window: stalls, peak memory (against the launch's bare window, so that
                  row comes too) and memory from case to case
  idle            CPU on a still screen and minimised
  series          the bot's whole series, headless
)";

// No arguments choose everything, and `--only` with a list chooses those rows. Anything else, an
// unknown row included, gives nullopt, which main answers with the usage and exit code 2.
std::optional<Choice> Choose(int argc, char** argv) {
  Choice all{.moments = {kMoments.begin(), kMoments.end()},
             .launch = true,
             .play = true,
             .idle = true,
             .series = true};
  if (argc == 1) return all;
  if (argc != 3 || std::strcmp(argv[1], "--only") != 0) return std::nullopt;
  Choice some;
  for (const std::string& row : Strings::Split(argv[2], ',')) {
    if (const std::optional<Moment> moment = MomentNamed(row)) {
      // A moment asked for twice is taken once.
      if (std::ranges::find(some.moments, *moment) == some.moments.end()) some.moments.push_back(*moment);
    } else if (row == "moments") {
      // Replacing the list loses nothing, since this one holds every moment that could have been
      // named before.
      some.moments = all.moments;
    } else if (row == "launch") {
      some.launch = true;
    } else if (row == "play") {
      // The peak memory is told above the bare window's, which only the launch measures.
      some.play = some.launch = true;
    } else if (row == "idle") {
      some.idle = true;
    } else if (row == "series") {
      some.series = true;
    } else {
      fmt::print(stderr, "bench: there is no row {}\n", row);
      return std::nullopt;
    }
  }
  // In the table's order, whatever the order asked.
  std::vector<Moment> ordered;
  // Walking kMoments and picking out the chosen ones sorts them without needing an order on the
  // moments themselves.
  for (const Moment moment : kMoments) {
    if (std::ranges::find(some.moments, moment) != some.moments.end()) ordered.push_back(moment);
  }
  some.moments = ordered;
  return some;
}

}  // namespace

// Serves both as the parent, which measures group by group and prints the table, and as the child
// that InChild starts. The parent returns 0 whatever the verdicts are, so a missed target shows in
// the table and not in the exit code.
int main(int argc, char** argv) {
  // argv[2] is the result's path and the words from argv[3] on name the measurement and its
  // arguments. At least four are needed, because RunChild reads the first word without checking
  // that there is one.
  if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) return RunChild({argv + 3, argv + argc}, argv[2]);
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    fmt::print("{}", kUsage);
    return 0;
  }
  const std::optional<Choice> choice = Choose(argc, argv);
  if (!choice) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  // Stays empty when no display can be had. The groups that need a window then add unmeasured rows
  // with that reason, and the headless series still runs.
  std::optional<Desktop> desktop;
  try {
    desktop.emplace();
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: no display, so no window is measured: {}\n", error.what());
  }

  Table table;
  // Stays empty when the moments fail, and the floor at the end then gives that as its reason.
  std::optional<Vec2> window;
  if (!choice->moments.empty()) {
    fmt::print(stderr, "== Frames in the moments of play\n");
    window = AddMoments(table, desktop, choice->moments);
  }
  // Made once, and only when a group needs it, so that the launches and the still screen are
  // measured with the same player.
  std::optional<ReturningPlayer> player;
  if (choice->launch || choice->idle) {
    fmt::print(stderr, "== A returning player\n");
    player.emplace();
  }
  std::optional<double> bareMemory;
  // Has to come before the play, which takes the bare window's memory from it.
  if (choice->launch) {
    fmt::print(stderr, "== A returning player's launches\n");
    bareMemory = AddLaunch(table, desktop, *player);
  }
  if (choice->play) {
    fmt::print(stderr, "== The series in a window: stalls and memory\n");
    AddPlay(table, desktop, bareMemory);
  }
  if (choice->idle) {
    fmt::print(stderr, "== A still screen\n");
    AddIdle(table, desktop, *player);
  }
  if (choice->series) {
    fmt::print(stderr, "== The series, headless\n");
    AddSeries(table);
  }
  if (!choice->moments.empty()) {
    // Were the machine busier now than when the moments were measured, it would show here.
    fmt::print(stderr, "== The floor again\n");
    // The ratios keep to the first floor; this row is there to be held beside it, and its value is
    // not used further.
    AddFloor(table, desktop, window, "the same floor again, at the end of the run");
  }
  // The headings and the details on slow frames went to stderr, so they stay out of the table when
  // stdout is sent to a file.
  fmt::print("{}", table.Render());
  return 0;
}
