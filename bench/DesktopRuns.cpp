/*
 * Measures the real game and a bare window as separate processes, from outside: by what they log
 * or print, by their processor time and by their windows as xdotool sees them. A ReturningPlayer
 * must come first, since it plays the series in the rig and leaves the saved data that the game is
 * then started on. Each measurement waits for the first frame before it reads anything, and throws
 * with the process's output if none appears in time.
 */
#include "bench/DesktopRuns.h"

#include <fmt/core.h>

#include <csignal>
#include <regex>
#include <thread>

#include "bench/ProcessStats.h"
#include "bench/Samples.h"
#include "bench/Series.h"
#include "host/storage/FolderPackage.h"
#include "platform/scene/App.h"
#include "rig/game/Bot.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 5;
constexpr double kLongestLaunch = 60;
constexpr const char* kFirstFrame = "Showed the first frame";
constexpr const char* kTitle = "Lamplight Files";
/// Long enough for the splash and the doors to be over.
constexpr auto kSettling = std::chrono::seconds(12);
// If the kernel counts in hundredths of a second, one tick over six seconds is about 0.0017 of a
// core, the finest step that this span can show.
constexpr auto kSpan = std::chrono::seconds(6);
/// Longer, for a share of nothing, which the kernel counts in hundredths of a second.
constexpr auto kHiddenSpan = std::chrono::seconds(10);
constexpr int kStillFrames = 120;
/// For the floor: long enough for its window to settle, and then at least five seconds to count.
constexpr auto kFloorSettling = std::chrono::seconds(1);
constexpr auto kFloorSpan = std::chrono::seconds(6);

// The bare window says this on its output, whereas the game's line is looked for in its log.
bool HasShown(const Process& bare) { return bare.Output().find(kFirstFrame) != std::string::npos; }

std::vector<std::string> BareWindow(Vec2 size) {
  return {BuildFolder() / "bare_window", fmt::format("{:.0f}", size.x), fmt::format("{:.0f}", size.y)};
}

// `--sync` makes xdotool wait for the window to appear. A failed search becomes an empty string,
// which then misses the pattern and throws. "Geometry: 662x1178" gives {662, 1178}.
Vec2 GameWindowSize(const Desktop& desktop) {
  const auto geometry =
      desktop.Do({"search", "--sync", "--onlyvisible", "--name", kTitle, "getwindowgeometry"}).value_or("");
  std::smatch size;
  if (!std::regex_search(geometry, size, std::regex(R"(Geometry: (\d+)x(\d+))")))
    throw std::runtime_error("can't find the game's window");
  return {std::stof(size[1]), std::stof(size[2])};
}

// Divides by the time that really passed, as a sleep may overrun its span. Three processor seconds
// in six give 0.5, and a process with several busy threads can exceed 1.
double ShareOfACore(pid_t process, std::chrono::seconds span = kSpan) {
  const double before = ProcessStats::CpuSeconds(process);
  const Stopwatch watch;
  std::this_thread::sleep_for(span);
  return (ProcessStats::CpuSeconds(process) - before) / watch.Seconds();
}

}  // namespace

ReturningPlayer::ReturningPlayer() {
  Rig rig({.dataFolder = home() / "lamplight", .checksLayout = false});
  rig.Launch();
  Bot bot(rig);
  PlaySeries(bot);
  rig.Quit();

  // Launched again on the data just saved, so that the frames counted are those of a returning
  // player's home screen.
  rig.Launch();
  rig.Wait(kSettling.count());
  int changed = 0;
  for (int frame = 0; frame < kStillFrames; ++frame) {
    rig.Frame();
    // Asked before Draw, which is called for every frame whether or not it changed.
    if (app().NeedsDraw()) ++changed;
    app().Draw();
  }
  _stillness = fmt::format("{} of its {} frames in the rig drew anew", changed, kStillFrames);
  rig.Quit();
}

bool ReturningPlayer::HasShown() const {
  // A log that does not exist yet reads as empty, so the answer is no and a waiting caller tries
  // again.
  return ReadWholeFile(home() / "lamplight/lamplight.log").value_or("").find(kFirstFrame) !=
         std::string::npos;
}

// HasShown searches the whole log, so a line from an earlier launch would end the next wait at
// once. Removing a log that is not there is no error.
void ReturningPlayer::ForgetLog() const { fs::remove(home() / "lamplight/lamplight.log"); }

Json TimeLaunches(const Desktop& desktop, const ReturningPlayer& player) {
  // A first launch of each, untimed, brings their files into memory and tells the window's size.
  Vec2 size;
  {
    const auto game = desktop.StartGame(player.home());
    if (!Await([&] { return player.HasShown(); }, kLongestLaunch))
      throw std::runtime_error("the game showed no frame: " + game->Output());
    // Read while the game still runs, since its window goes with it.
    size = GameWindowSize(desktop);
  }
  if (const auto bare = desktop.Start(BareWindow(size));
      !Await([&] { return HasShown(*bare); }, kLongestLaunch))
    throw std::runtime_error("the bare window showed no frame: " + bare->Output());

  Json::Array game, bare;
  double bareMemory = 0;
  // The two launches alternate, so a gradual change in the machine's load falls on both.
  for (int round = 0; round < kRounds; ++round) {
    player.ForgetLog();
    {
      // Timed while the game still runs, as the bare window is: the time that it takes to close is no part of
      // its launch.
      const Stopwatch gameWatch;
      const auto process = desktop.StartGame(player.home());
      if (!Await([&] { return player.HasShown(); }, kLongestLaunch))
        throw std::runtime_error("the game showed no frame: " + process->Output());
      game.emplace_back(gameWatch.Seconds());
    }

    // Started after the game's block has ended, so that game's handle is already gone.
    const Stopwatch bareWatch;
    const auto process = desktop.Start(BareWindow(size));
    if (!Await([&] { return HasShown(*process); }, kLongestLaunch))
      throw std::runtime_error("the bare window showed no frame: " + process->Output());
    bare.emplace_back(bareWatch.Seconds());
    // Read after the time is taken, so it adds nothing to the launch, and while the process still
    // has its entry in /proc. The highest of the rounds is kept.
    bareMemory = std::max(bareMemory, ProcessStats::PeakMegabytes(process->id()));
  }
  return Json().Set("game", std::move(game)).Set("bare", std::move(bare)).Set("bareMemory", bareMemory);
}

Json MeasureIdle(const Desktop& desktop, const ReturningPlayer& player) {
  const auto game = desktop.StartGame(player.home());
  if (!Await([&] { return player.HasShown(); }, kLongestLaunch))
    throw std::runtime_error("the game showed no frame: " + game->Output());
  std::this_thread::sleep_for(kSettling);
  const double still = ShareOfACore(game->id());

  // Without a window manager nobody minimises a window, and unmapping it is what the game then hears of.
  std::string how = "minimised";
  if (!desktop.Do({"search", "--onlyvisible", "--name", kTitle, "windowminimize"}))
    throw std::runtime_error("can't find the game's window");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // The search succeeds only if a visible window of that title remains, which means that
  // minimising had no effect.
  if (desktop.Do({"search", "--onlyvisible", "--name", kTitle})) {
    desktop.Do({"search", "--onlyvisible", "--name", kTitle, "windowunmap"});
    how = "unmapped, as no window manager minimises it";
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  const double hidden = ShareOfACore(game->id(), kHiddenSpan);
  return Json().Set("still", still).Set("hidden", hidden).Set("hiddenHow", how);
}

Json MeasureFloor(const Desktop& desktop, Vec2 size) {
  std::vector<std::string> command = BareWindow(size);
  command.emplace_back("--picture");
  const auto bare = desktop.Start(command);
  if (!Await([&] { return HasShown(*bare); }, kLongestLaunch))
    throw std::runtime_error("the bare window showed no frame: " + bare->Output());
  std::this_thread::sleep_for(kFloorSettling);
  const Stopwatch watch;
  // Must come before the signal, as a process that has ended has no times left to read.
  const double cores = ShareOfACore(bare->id(), kFloorSpan);
  const double seconds = watch.Seconds();
  bare->Signal(SIGTERM);
  // The bare window has to exit with zero on SIGTERM. Its output is read after this wait, so that
  // the closing line about its frames is in it.
  if (bare->Wait() != 0) throw std::runtime_error("the bare window failed: " + bare->Output());
  std::smatch drew;
  // The matches point into this string, so it needs a name and must live as long as they are used.
  const std::string output = bare->Output();
  if (!std::regex_search(output, drew, std::regex(R"(Drew (\d+) frames of [^\n]* in ([\d.]+) s[^\n]*)")))
    throw std::runtime_error("the bare window did not say what it drew: " + output);
  // "Drew 360 frames of … in 6.0 s" gives 60 frames a second. That rate covers the time that the
  // window itself reports, not the span measured here.
  return Json()
      .Set("cores", cores)
      .Set("seconds", seconds)
      .Set("fps", std::stod(drew[1]) / std::stod(drew[2]))
      .Set("drew", drew[0].str());
}
