#include <fmt/core.h>

#include <algorithm>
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

/// Drawing each frame under a software renderer would take the series hours. The window gets, as it would
/// in play, every frame that brings a texture to upload and every one drawn while pictures are still on their
/// way, which the host's loop draws again until they are there; then the first frames of whatever follows a
/// new texture or the cover's opening, in which layers are made and drawn for the first time; and of the
/// rest, one in so many.
constexpr int kShowEvery = 60;
constexpr int kShowAfterChange = 12;
/// The renderer drops a texture that it has not drawn for half a minute of real time, which here passes in a
/// moment. So the copies that it would drop are dropped at each minute of game time instead, whatever their
/// idle time: it holds at least as much as in real play for the second half of each minute, and less only in
/// the first.
constexpr double kTextureLife = 60;
/// The stall that the bench allows: the frames that take longer are counted.
constexpr double kMostStall = 16e-3;
/// The slowest frames that are told in full, with what the renderer spent them on.
constexpr std::size_t kToldFrames = 12;

struct SlowFrame {
  double seconds;
  std::string told;
};

std::string Ms(double seconds) { return fmt::format("{:.1f}", seconds * 1e3); }

}  // namespace

Json WatchPlay() {
  WindowedRig game;
  NewTextures textures;
  int sinceShown = 0, sinceChange = kShowAfterChange;
  bool watching = false;
  /// Outside a closed cover, and of those the ones over the limit.
  int frames = 0, stalls = 0;
  /// Of the frames over the limit, those that waited for a decode, those that uploaded pictures without
  /// waiting, and those that did neither, whose time went on drawing.
  int waited = 0, uploaded = 0, drew = 0;
  std::vector<SlowFrame> slowest;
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
    const bool closed = closedBefore || CoverClosed();
    if (closedBefore != CoverClosed()) sinceChange = 0;
    bool showed = false;
    if (app.NeedsDraw() || !game.PicturesReady()) {
      const DrawList& list = app.Draw();
      drawn = watch.Seconds();
      const bool brings = textures.In(list);
      if (brings) sinceChange = 0;
      if (brings || !game.PicturesReady() || sinceChange++ < kShowAfterChange || ++sinceShown >= kShowEvery) {
        game.Show(list);
        sinceShown = 0;
        showed = true;
      }
      shown = watch.Seconds();
    }
    if (!watching || closed) return;
    ++frames;
    if (shown <= kMostStall) return;
    ++stalls;
    if (showed) {
      const FrameStats& stats = game.LastFrame();
      ++(stats.waitSeconds > 0 ? waited : stats.uploadedBytes > 0 ? uploaded : drew);
    }
    if (slowest.size() == kToldFrames && shown <= slowest.back().seconds) return;
    std::string told = fmt::format("{}: frame {} ms, draw list {} ms", Strings::Join(game.rig.Stack(), " > "),
                                   Ms(frame), Ms(drawn - frame));
    if (showed) {
      const FrameStats& stats = game.LastFrame();
      told += fmt::format(
          "; renderer {} ms: planning {}, waiting for decodes {}, uploading {} ({:.1f} MB, {} textures "
          "made), "
          "drawing in all {}, presenting {}; {} layers made ({} canvases), {} shown, {} triangles, overdraw "
          "{:.2f}",
          Ms(shown - drawn), Ms(stats.planSeconds), Ms(stats.waitSeconds), Ms(stats.uploadSeconds),
          static_cast<double>(stats.uploadedBytes) / (1 << 20), stats.texturesMade, Ms(stats.drawSeconds),
          Ms(stats.presentSeconds), stats.layersMade, stats.canvasesMade, stats.layers, stats.triangles,
          stats.overdraw());
    }
    if (slowest.size() == kToldFrames) slowest.pop_back();
    slowest.insert(std::ranges::upper_bound(slowest, shown, std::greater{}, &SlowFrame::seconds),
                   SlowFrame{shown, std::move(told)});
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
  Json::Array told;
  for (const SlowFrame& frame : slowest)
    told.emplace_back(fmt::format("{} ms, {}", Ms(frame.seconds), frame.told));
  return Json()
      .Set("longest", slowest.empty() ? 0.0 : slowest.front().seconds)
      .Set("longestAt", slowest.empty() ? std::string() : slowest.front().told)
      .Set("slowest", std::move(told))
      .Set("frames", frames)
      .Set("stalls", stalls)
      .Set("stallsWaiting", waited)
      .Set("stallsUploading", uploaded)
      .Set("stallsDrawing", drew)
      .Set("residentAfter", std::move(resident))
      .Set("allocatedAfter", std::move(inUse))
      .Set("peak", ProcessStats::PeakMegabytes())
      .Set("lastSolved", end.lastSolved)
      .Set("stop", end.stop);
}
