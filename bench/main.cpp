// Measures the game against its targets of speed and memory in one run, and prints a table of the figures
// beside the targets. Whatever plays the game does so in a process of its own.

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "bench/Desktop.h"
#include "bench/DesktopRuns.h"
#include "bench/Runs.h"
#include "bench/Table.h"
#include "host/storage/FolderPackage.h"
#include "rig/Places.h"

namespace fs = std::filesystem;

namespace {

using Verdict = Table::Verdict;

constexpr double kMostFrameCpu = 0.5e-3;
constexpr double kMostWholeFrame = 1.15;
constexpr double kMostLaunch = 2;
constexpr double kMostStall = 16e-3;
constexpr double kMostMemory = 150;
constexpr double kMostGrowth = 0.10;
constexpr double kMostIdleShare = 0.02;
constexpr double kMostSeries = 120;
constexpr double kLongestChild = 3600;
/// The cases between which memory should not grow.
constexpr int kEarlyCase = 4, kLateCase = 11;

int RunChild(const std::string& name, const fs::path& result) {
  try {
    Json figures;
    if (name == "series") figures = TimeHeadlessSeries();
    if (name == "play") figures = WatchPlay();
    if (name == "moments") figures = TimeMoments();
    if (figures.isNull()) throw std::runtime_error("there is no measurement " + name);
    WriteWholeFile(result, figures.Dump());
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench {}: {}\n", name, error.what());
    return 1;
  }
}

/// Runs a measurement in a process of its own: on the desktop where there is one.
Json InChild(const std::optional<Desktop>& desktop, const std::string& name) {
  const TemporaryFolder folder;
  const fs::path result = folder.path() / "figures.json";
  const std::vector<std::string> command{fs::read_symlink("/proc/self/exe"), "--child", name, result};
  const auto child = desktop ? desktop->Start(command) : std::make_unique<Process>(command);
  Eventually([&] { return !child->Running(); }, kLongestChild);
  if (child->Wait() != 0) {
    const std::string output = child->Output();
    throw std::runtime_error(output.substr(output.rfind('\n', output.size() - 2) + 1));
  }
  return Json::Parse(ReadWholeFile(result).value());
}

std::string Milliseconds(double seconds) { return fmt::format("{:.2f} ms", seconds * 1e3); }

double Median(const Json& values) {
  std::vector<double> sorted;
  for (const Json& value : values.AsArray()) sorted.push_back(value.AsDouble());
  std::ranges::sort(sorted);
  return sorted.at(sorted.size() / 2);
}

/// How far a series got, for a line whose figures cover only that much.
std::string Reach(const Json& figures) {
  const int last = figures["lastSolved"].AsInt();
  const std::string reached = last < 0 ? "no case solved" : fmt::format("cases 0–{} of 12", last);
  const std::string& stop = figures["stop"].AsString();
  return stop.empty() ? reached : reached + "; " + stop;
}

void AddMoments(Table& table, const std::optional<Desktop>& desktop) {
  const char* cpuTarget = "p99 at most 0.5 ms";
  const char* wholeTarget = "at most 1.15×";
  Json figures;
  try {
    if (!desktop) throw std::runtime_error("there is no display");
    figures = InChild(desktop, "moments");
  } catch (const std::exception& error) {
    table.AddUnmeasured("our CPU per frame in four moments", error.what(), cpuTarget);
    table.AddUnmeasured("whole frame against bare SDL", error.what(), wholeTarget);
    return;
  }
  for (const auto& [name, moment] : figures["moments"].AsObject()) {
    const std::string what = "our CPU per frame: " + name;
    if (moment["frames"].AsInt() == 0) {
      table.AddUnmeasured(what, "never reached (" + Reach(figures) + ")", cpuTarget);
      continue;
    }
    const double p99 = moment["p99"].AsDouble();
    table.Add(what,
              fmt::format("p99 {} (median {}, longest {}, {} frames)", Milliseconds(p99),
                          Milliseconds(moment["p50"].AsDouble()), Milliseconds(moment["longest"].AsDouble()),
                          moment["frames"].AsInt()),
              cpuTarget, p99 <= kMostFrameCpu ? Verdict::Met : Verdict::Missed);
  }
  for (const auto& [name, moment] : figures["moments"].AsObject()) {
    const std::string what = "whole frame against bare SDL: " + name;
    const int compared = moment["compared"].AsInt();
    if (compared == 0) {
      table.AddUnmeasured(what, "never reached", wholeTarget);
      continue;
    }
    const double whole = moment["whole"].AsDouble(), bare = moment["bare"].AsDouble();
    const int graded = moment["graded"].AsInt();
    table.AddAtMost(what, whole / bare, kMostWholeFrame, "{:.2f}×",
                    fmt::format("({} against {} a frame, {} frames{})", Milliseconds(whole / compared),
                                Milliseconds(bare / compared), compared,
                                graded ? fmt::format(", {} graded", graded) : ""));
  }
}

/// Gives the bare window's memory, for the line on the game's.
std::optional<double> AddLaunch(Table& table, const std::optional<Desktop>& desktop,
                                const ReturningPlayer& player) {
  const char* what = "launch to first frame, against a bare SDL window";
  try {
    if (!desktop) throw std::runtime_error("there is no display");
    const Json figures = TimeLaunches(*desktop, player);
    const double game = Median(figures["game"]), bare = Median(figures["bare"]);
    table.AddAtMost(what, game / bare, kMostLaunch, "{:.2f}×",
                    fmt::format("({:.0f} ms against {:.0f} ms, medians of {})", game * 1e3, bare * 1e3,
                                figures["game"].AsArray().size()));
    return figures["bareMemory"].AsDouble();
  } catch (const std::exception& error) {
    table.AddUnmeasured(what, error.what(), "at most 2×");
    return std::nullopt;
  }
}

void AddPlay(Table& table, const std::optional<Desktop>& desktop, std::optional<double> bareMemory) {
  const char* stallWhat = "longest main-thread stall outside a closed cover";
  const char* memoryWhat = "peak memory above a bare SDL window";
  const std::string growthWhat =
      fmt::format("memory after case {} against after case {}", kLateCase, kEarlyCase);
  const char* growthTarget = "within 10%";
  Json figures;
  try {
    if (!desktop) throw std::runtime_error("there is no display");
    figures = InChild(desktop, "play");
  } catch (const std::exception& error) {
    table.AddUnmeasured(stallWhat, error.what(), "at most 16 ms");
    table.AddUnmeasured(memoryWhat, error.what(), "at most 150 MB");
    table.AddUnmeasured(growthWhat, error.what(), growthTarget);
    return;
  }
  const bool complete = figures["lastSolved"].AsInt() == 11;
  const double stall = figures["longest"].AsDouble();
  table.Add(stallWhat,
            fmt::format("{} ({}; {})", Milliseconds(stall), figures["longestAt"].AsString(), Reach(figures)),
            "at most 16 ms",
            stall > kMostStall ? Verdict::Missed
            : complete         ? Verdict::Met
                               : Verdict::SoFar);

  const double peak = figures["peak"].AsDouble();
  if (bareMemory) {
    const double above = peak - *bareMemory;
    table.Add(
        memoryWhat,
        fmt::format("{:.0f} MB ({:.0f} MB against {:.0f} MB; {})", above, peak, *bareMemory, Reach(figures)),
        "at most 150 MB",
        above > kMostMemory ? Verdict::Missed
        : complete          ? Verdict::Met
                            : Verdict::SoFar);
  } else {
    table.AddUnmeasured(memoryWhat,
                        fmt::format("the game peaked at {:.0f} MB, the bare window unmeasured", peak),
                        "at most 150 MB");
  }

  const Json::Array& resident = figures["residentAfter"].AsArray();
  if (std::ssize(resident) <= kLateCase) {
    const Json::Array& allocated = figures["allocatedAfter"].AsArray();
    std::string held;
    for (std::size_t number = 0; number < resident.size(); ++number) {
      held += fmt::format("{}{}: {:.0f} MB ({:.0f} allocated)", number ? ", " : "", number,
                          resident[number].AsDouble(), allocated[number].AsDouble());
    }
    table.AddUnmeasured(growthWhat, fmt::format("the series ends first; held after case {}", held),
                        growthTarget);
    return;
  }
  const double early = resident[kEarlyCase].AsDouble(), late = resident[kLateCase].AsDouble();
  table.Add(growthWhat,
            fmt::format("{:+.1f}% ({:.0f} MB against {:.0f} MB)", (late / early - 1) * 100, late, early),
            growthTarget, late <= early * (1 + kMostGrowth) ? Verdict::Met : Verdict::Missed);
}

void AddIdle(Table& table, const std::optional<Desktop>& desktop, const ReturningPlayer& player) {
  try {
    if (!desktop) throw std::runtime_error("there is no display");
    const Json figures = MeasureIdle(*desktop, player);
    table.AddAtMost("CPU on a still screen", figures["still"].AsDouble() * 100, kMostIdleShare * 100,
                    "{:.2f}% of a core", "(home, where " + player.stillness() + ")");
    table.AddAtMost("CPU minimised", figures["hidden"].AsDouble() * 100, kMostIdleShare * 100,
                    "{:.2f}% of a core", "(" + figures["hiddenHow"].AsString() + ")");
  } catch (const std::exception& error) {
    table.AddUnmeasured("CPU on a still screen, or minimised", error.what(), "at most 2% of a core");
  }
}

void AddSeries(Table& table) {
  const char* what = "the bot's whole series, headless";
  try {
    const Json figures = InChild(std::nullopt, "series");
    const double seconds = figures["seconds"].AsDouble();
    const bool complete = figures["lastSolved"].AsInt() == 11;
    table.Add(what, fmt::format("{:.1f} s ({})", seconds, Reach(figures)), "at most 120 s",
              seconds > kMostSeries ? Verdict::Missed
              : complete            ? Verdict::Met
                                    : Verdict::SoFar);
  } catch (const std::exception& error) {
    table.AddUnmeasured(what, error.what(), "at most 120 s");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return RunChild(argv[2], argv[3]);
  if (argc != 1) {
    fmt::print(stderr, "usage: bench\n");
    return 2;
  }
  std::optional<Desktop> desktop;
  try {
    desktop.emplace();
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: no display, so no window is measured: {}\n", error.what());
  }

  Table table;
  fmt::print(stderr, "== Frames in four moments of play\n");
  AddMoments(table, desktop);
  fmt::print(stderr, "== A returning player's launches\n");
  const ReturningPlayer player;
  const std::optional<double> bareMemory = AddLaunch(table, desktop, player);
  fmt::print(stderr, "== The series in a window: stalls and memory\n");
  AddPlay(table, desktop, bareMemory);
  fmt::print(stderr, "== A still screen\n");
  AddIdle(table, desktop, player);
  fmt::print(stderr, "== The series, headless\n");
  AddSeries(table);
  fmt::print("{}", table.Render());
  return 0;
}
