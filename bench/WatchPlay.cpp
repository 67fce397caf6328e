#include <fmt/core.h>

#include <cmath>

#include "bench/BareReplay.h"
#include "bench/Moments.h"
#include "bench/ProcessStats.h"
#include "bench/Runs.h"
#include "bench/Samples.h"
#include "bench/Series.h"
#include "bench/WindowedRig.h"
#include "platform/base/Strings.h"
#include "rig/game/Bot.h"

namespace {

/// Drawing each frame under a software renderer would take the series hours, so the window gets every frame
/// that brings a texture to upload, and one in so many of the rest.
constexpr int kShowEvery = 60;
/// The renderer drops a texture that it has not drawn for half a minute of real time, which here passes in a
/// moment. So the copies that it would drop are dropped at each minute of game time instead, whatever their
/// idle time: it holds at least as much as in real play for the second half of each minute, and less only in
/// the first.
constexpr double kTextureLife = 60;
/// The stall that the bench allows: the frames that take longer are counted.
constexpr double kMostStall = 16e-3;

}  // namespace

Json WatchPlay() {
  WindowedRig game;
  NewTextures textures;
  int sinceShown = 0;
  bool watching = false;
  double longest = 0;
  std::string longestAt;
  /// Outside a closed cover, and of those the ones over the limit.
  int frames = 0, stalls = 0;
  game.rig.options.runFrame = [&](App& app, float seconds) {
    if (std::floor(app.time().now / kTextureLife) != std::floor((app.time().now + seconds) / kTextureLife)) {
      game.Show(app.Draw());
      game.DropIdleTextures();
    }
    const bool closedBefore = CoverClosed();
    const Stopwatch watch;
    app.Frame(seconds);
    const double frame = watch.Seconds();
    double drawn = frame, shown = frame;
    if (app.NeedsDraw()) {
      const DrawList& list = app.Draw();
      drawn = watch.Seconds();
      if (textures.In(list) || ++sinceShown >= kShowEvery) {
        game.Show(list);
        sinceShown = 0;
      }
      shown = watch.Seconds();
    }
    if (!watching || closedBefore || CoverClosed()) return;
    ++frames;
    if (shown <= kMostStall) return;
    ++stalls;
    if (shown <= longest) return;
    longest = shown;
    longestAt = fmt::format("{}: frame {:.1f} ms, draw list {:.1f} ms, renderer {:.1f} ms",
                            Strings::Join(game.rig.Stack(), " > "), frame * 1e3, (drawn - frame) * 1e3,
                            (shown - drawn) * 1e3);
  };

  // The launch's first frame has a line of its own.
  game.rig.Launch();
  watching = true;
  Bot bot(game.rig);
  Json::Array resident, inUse;
  const SeriesEnd end = PlaySeries(bot, [&](int) {
    resident.emplace_back(ProcessStats::ResidentMegabytes());
    inUse.emplace_back(ProcessStats::AllocatedMegabytes());
    return true;
  });
  return Json()
      .Set("longest", longest)
      .Set("longestAt", longestAt)
      .Set("frames", frames)
      .Set("stalls", stalls)
      .Set("residentAfter", std::move(resident))
      .Set("allocatedAfter", std::move(inUse))
      .Set("peak", ProcessStats::PeakMegabytes())
      .Set("lastSolved", end.lastSolved)
      .Set("stop", end.stop);
}
