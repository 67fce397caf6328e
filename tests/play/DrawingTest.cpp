// The renderer composes what stands still into layers. These tests hold its pictures to those of plain
// drawing, screen by screen, and measure what either costs in a real window.

#include <cxxabi.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <thread>

#include "cases/dialogue/UIPanel_Dialogue.h"
#include "cases/hub/UIPanel_CaseHome.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "games/UIPanel_Game.h"
#include "games/mini/turn_things/TurnThingsGameManager.h"
#include "host/sdl/SdlImages.h"
#include "host/sdl/SdlWindow.h"
#include "platform/device/Coverage.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Painter.h"
#include "rig/Camera.h"
#include "rig/DrawLists.h"
#include "rig/VirtualDisplay.h"
#include "rig/game/Bot.h"

namespace fs = std::filesystem;

namespace {

/// Pictures compared on each new screen from its first frame on: enough for layers to be made and reused.
constexpr int kFramesEach = 12;
/// A layer holds premultiplied colour in bytes, which rounds a little differently from drawing straight.
constexpr int kRounding = 3;
/// Channels may differ by more than rounding in this share of the pixels at most: the edges of glyphs.
constexpr double kMostOff = 0.001;
constexpr float kLargeScale = 0.92f;
constexpr float kSmallScale = 0.5f;

// The runtime allocates the demangled name with malloc, so it is copied and then freed here. When
// demangling fails the raw name is used, and free ignores the null pointer.
std::string NameOf(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string readable = status == 0 ? name : type.name();
  std::free(name);
  return readable;
}

/// The kind of screen on top: its panel, its game or its tab. Empty while the cover is up.
std::string ScreenNow() {
  const auto& switcher = PanelSwitcher::Instance();
  const auto panels = UIPanelManager::Instance();
  if (!switcher || !panels) return "";
  // Asked before the panels, so the cover counts as a screen of its own, named "cover", whatever
  // lies under it. The name is empty only when there is no switcher, no panel manager or no top
  // panel.
  if (switcher->IsUp()) return "cover";
  const Ref<BaseUIPanel> top = panels->GetTopUIPanel();
  if (!top) return "";
  const BaseUIPanel& panel = *top;
  std::string name = NameOf(typeid(panel));
  if (const auto* game = dynamic_cast<const UIPanel_Game*>(top.get()); game && game->gameManager) {
    const auto& manager = *game->gameManager;
    name += " " + NameOf(typeid(manager));
  }
  if (const auto* hub = dynamic_cast<const UIPanel_CaseHome*>(top.get()); hub && hub->tabLayout)
    name += fmt::format(" tab {}", hub->tabLayout->CurrentIndex());
  return name;
}

// The box starts inside out, so the first pixel that is off sets all four sides through min and
// max. A right of -1 means that no pixel was off or that the sizes differed.
struct Difference {
  int largest = 0;
  double shareOff = 0;
  /// Around the pixels that differ by more than rounding.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Difference Compare(const Bitmap& a, const Bitmap& b) {
  Difference difference;
  // Pictures of unequal size count as wholly different, which fails any limit on the share and
  // keeps the loop from reading past the shorter one.
  if (a.width != b.width || a.height != b.height) return {255, 1};
  std::size_t off = 0;
  for (std::size_t at = 0; at < a.pixels.size(); at += 4) {
    int largest = 0;
    for (int channel = 0; channel < 3; ++channel)
      largest = std::max(largest, std::abs(a.pixels[at + channel] - b.pixels[at + channel]));
    difference.largest = std::max(difference.largest, largest);
    if (largest <= kRounding) continue;
    ++off;
    // Byte 2892 is pixel 723, which in a picture 720 wide is column 3 of row 1.
    const int x = static_cast<int>(at / 4) % a.width, y = static_cast<int>(at / 4) / a.width;
    difference.left = std::min(difference.left, x);
    difference.right = std::max(difference.right, x);
    difference.top = std::min(difference.top, y);
    difference.bottom = std::max(difference.bottom, y);
  }
  // Four bytes a pixel.
  difference.shareOff = static_cast<double>(off) * 4 / static_cast<double>(a.pixels.size());
  return difference;
}

/// A picture drawn both ways at one size.
struct CameraPair {
  CameraPair(Vec2 canvas, float scale) : composed(canvas, scale, true), plain(canvas, scale, false) {}
  Camera composed, plain;
};

TEST(DrawingTest, EveryScreenLooksTheSameComposedAsDrawnPlainly) {
  const char* shots = std::getenv("LAMPLIGHT_DRAWING_SHOTS");
  Rig rig({.pixelsPerUnit = kLargeScale});
  std::map<float, std::unique_ptr<CameraPair>> cameras;
  for (const float scale : {kLargeScale, kSmallScale})
    cameras[scale] = std::make_unique<CameraPair>(Vec2(720, rig.options.canvasHeight), scale);
  // If the first camera didn't compose, both would draw plainly and agree with each other, and the
  // test would prove nothing.
  ASSERT_TRUE(cameras[kLargeScale]->composed.renderer().composing());
  ASSERT_FALSE(cameras[kLargeScale]->plain.renderer().composing());

  std::set<std::string> seen;
  std::string screen;
  int framesLeft = 0, layersShown = 0;
  std::vector<std::string> faults;
  // Steps the game, and on a screen not seen before compares that frame and the eleven after it.
  // The name is read again only once the count is back at 0, so a panel that opens meanwhile is
  // compared under the old name, and gets its own turn later if it is still on top.
  rig.options.runFrame = [&](App& app, float seconds) {
    app.Frame(seconds);
    if (framesLeft == 0) {
      screen = ScreenNow();
      if (screen.empty() || !seen.insert(screen).second) return;
      framesLeft = kFramesEach;
    }
    --framesLeft;
    const DrawList& list = app.Draw();
    for (const auto& [scale, pair] : cameras) {
      // Both cameras take the same draw list, so a difference comes from how it was drawn, not
      // from the game having moved on.
      const Bitmap composed = pair->composed.Take(list), plain = pair->plain.Take(list);
      layersShown += pair->composed.renderer().lastFrame().layers;
      const Difference difference = Compare(composed, plain);
      // framesLeft is already one lower here: 11 left gives frame 1, and 0 left gives frame 12.
      const int frame = kFramesEach - framesLeft;
      if (difference.shareOff > kMostOff) {
        faults.push_back(
            fmt::format("{} at {}, frame {}: {:.3f}% of the pixels differ, by up to {}, from {},{} to {},{}",
                        screen, scale, frame, difference.shareOff * 100, difference.largest, difference.left,
                        difference.top, difference.right, difference.bottom));
      }
      if (shots && (frame == kFramesEach || difference.shareOff > kMostOff)) {
        std::string file = fmt::format("{} {} {}", screen, scale, frame);
        std::ranges::replace_if(
            file, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        SdlImages::SavePng(composed, fs::path(shots) / (file + "_composed.png"));
        SdlImages::SavePng(plain, fs::path(shots) / (file + "_plain.png"));
      }
    }
  };

  // Looked for inside the names that ScreenNow gives, so a game manager matches behind its panel's
  // name and "tab 0" behind the hub's.
  const std::vector<std::string> wanted{"LostGameManager",
                                        "FindDifferenceGameManager",
                                        "JigsawGameManager",
                                        "LookingSameGameManager",
                                        "CrackPasswordGameManager",
                                        "TurnThingsGameManager",
                                        "SplicingFragmentsGameManager",
                                        "FollowTipsFindClueGameManager",
                                        "UIPanel_Dialogue",
                                        "UIPanel_GameComplete",
                                        "UIPanel_FindClue",
                                        "UIPanel_CaseNavigation",
                                        "tab 0",
                                        "tab 1",
                                        "tab 2",
                                        "tab 3"};
  const auto missing = [&] {
    std::vector<std::string> absent;
    for (const std::string& word : wanted) {
      if (std::ranges::none_of(seen, [&](const std::string& name) { return name.find(word) != name.npos; }))
        absent.push_back(word);
    }
    return absent;
  };
  rig.Launch();
  Bot bot(rig);
  for (int caseNumber = 0; caseNumber < 12 && !missing().empty(); ++caseNumber) bot.Solve(caseNumber);

  EXPECT_THAT(faults, testing::IsEmpty());
  EXPECT_THAT(missing(), testing::IsEmpty());
  // Goes with the check of composing() above: a renderer that composes but never shows a layer
  // would pass the comparisons without testing one.
  EXPECT_GT(layersShown, 0);
  for (const std::string& name : seen) std::cout << "compared: " << name << "\n";
}

// The painter copies from the last picture each subtree that it finds as it was. Whatever the game changes,
// in whichever way, a picture must then be the one that painting everything anew gives.
TEST(DrawingTest, EveryPictureIsWhatPaintingItAnewWouldDraw) {
  Rig rig;
  int drawn = 0;
  std::vector<std::string> faults;
  rig.options.runFrame = [&](App& app, float seconds) {
    app.Frame(seconds);
    // A frame that needs no drawing leaves nothing to compare. The drawn ones are counted and
    // checked at the end, so that the test can't pass by skipping them all.
    if (!app.NeedsDraw()) return;
    // Painted anew twice first, so that labels whose scale moved rest and every glyph is in its page: a
    // part's key holds its pages' revisions, which change as glyphs are added.
    DrawList fresh;
    Painter::Paint(app.scene().top(), fresh);
    Painter::Paint(app.scene().top(), fresh);
    const DrawList& kept = app.Draw();
    Painter::Paint(app.scene().top(), fresh);
    ++drawn;
    if (const std::string difference = DifferenceOf(kept, fresh); !difference.empty() && faults.size() < 10)
      faults.push_back(fmt::format("{}, frame {}: {}", ScreenNow(), app.time().frame, difference));
  };
  rig.Launch();
  Bot(rig).Solve(2);
  EXPECT_THAT(faults, testing::IsEmpty());
  EXPECT_GT(drawn, 1000);
}

/// Frames paced at the display's rate, in a real window: what the process spends on them.
struct Meter {
  // Sums over the frames, meant to be read as ratios: cpu over wall is the number of cores in use,
  // and shaded over window is how often a pixel was painted on average.
  double cpu = 0, wall = 0, shaded = 0, window = 0;
  int frames = 0;
  /// Painting and planning each frame, on the main thread.
  std::vector<double> ours;

  // Sorts the samples in place, so their order in time is lost. Of 300 samples a share of 0.5
  // takes index 150, and a share of 1 is held to the last, 299.
  double Percentile(double share) {
    if (ours.empty()) return 0;
    std::ranges::sort(ours);
    return ours[std::min(ours.size() - 1,
                         static_cast<std::size_t>(share * static_cast<double>(ours.size())))];
  }
};

// Counts the calling thread alone, so that work on other threads stays out of the painting times,
// unlike in CpuSeconds.
double ThreadCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

/// One blended picture over the whole canvas: what a bare window costs.
struct WholePicture final : Texture {
  explicit WholePicture(Vec2 size) : bitmap(std::make_shared<Bitmap>()) {
    bitmap->width = static_cast<int>(size.x);
    bitmap->height = static_cast<int>(size.y);
    bitmap->pixels.resize(bitmap->width * bitmap->height * 4);
    // An alpha of 200 in each fourth byte keeps the picture from being opaque, so that it has to
    // be blended.
    for (std::size_t at = 0; at < bitmap->pixels.size(); ++at)
      bitmap->pixels[at] = at % 4 == 3 ? 200 : at % 251;
  }
  std::shared_ptr<const Bitmap> Pixels() const override { return bitmap; }
  std::shared_ptr<Bitmap> bitmap;
};

/// The area that a stretch of triangles covers, clips applied, in canvases.
double Canvases(const DrawList& list, int firstIndex, int endIndex, Vec2 canvas) {
  double area = 0;
  for (const DrawList::Batch& batch : list.batches) {
    // Takes the part of the stretch that lies in this batch: for indices 6 to 18 and a batch of 12
    // from 0, the triangles at 6 and 9. A stretch has to start on a triangle's first index, or the
    // three corners read would belong to two triangles.
    for (int at = std::max(firstIndex, batch.firstIndex);
         at + 3 <= std::min(endIndex, batch.firstIndex + batch.indexCount); at += 3) {
      const std::array<Vec2, 3> corners{list.vertices[list.indices[at]].position,
                                        list.vertices[list.indices[at + 1]].position,
                                        list.vertices[list.indices[at + 2]].position};
      area += ClippedArea(corners, batch.clip);
    }
  }
  // Triangles that lie over each other are each counted, so the result can be above 1.
  return area / (canvas.x * canvas.y);
}

/// What a composed picture was made of.
void Explain(const DrawList& list, const Compositor& compositor, Vec2 canvas) {
  for (const Compositor::Item& item : compositor.items()) {
    const auto* node = static_cast<const Node*>(list.parts[item.part].source);
    // The first figure is what the triangles cover, the second their bounding box: 0.10 over 0.90
    // means little content spread far apart.
    std::cout << fmt::format(
        "  {:6} {:5.2f} over {:5.2f}  {}\n", item.still ? "still" : "moving",
        Canvases(list, item.firstIndex, item.endIndex, canvas),
        item.bounds.empty() ? 0.0 : item.bounds.size().x * item.bounds.size().y / (canvas.x * canvas.y),
        node ? node->Path() : "?");
  }
  for (const Compositor::Step& step : compositor.plan().steps) {
    // Indexed by the value of Step::Kind, so the words have to stay in the order of that enum.
    const char* kinds[] = {"draw", "opaque", "make", "end", "show"};
    std::cout << fmt::format("  step {} {}-{} {:5.2f}\n", kinds[static_cast<int>(step.kind)], step.firstIndex,
                             step.endIndex,
                             step.kind == Compositor::Step::Kind::ShowLayer
                                 ? step.bounds.size().x * step.bounds.size().y / (canvas.x * canvas.y)
                                 : Canvases(list, step.firstIndex, step.endIndex, canvas));
  }
}

// Set LAMPLIGHT_DRAWING_COST to run it: a typing dialogue and a crime scene being panned, each drawn plainly,
// composed, and against one whole picture, in turns of a few seconds, in a window on a display of its own.
TEST(DrawingCostTest, MovingScreensInARealWindow) {
  if (!std::getenv("LAMPLIGHT_DRAWING_COST")) GTEST_SKIP() << "set LAMPLIGHT_DRAWING_COST to measure";
  const VirtualDisplay display({1920, 1080});
  // Has to come before the window is made, since SDL reads these variables when it starts its
  // video. The changes last for the rest of the process.
  setenv("DISPLAY", display.name().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  const auto window = std::make_shared<SdlWindow>("Lamplight Files");
  Rig rig({.canvasHeight = window->CanvasSize().y, .pixelsPerUnit = window->PixelsPerUnit()});
  rig.options.adjustDevice = [&](Device& device) { device.screen = window; };

  const Vec2 canvas = window->CanvasSize();
  const WholePicture picture(canvas * window->PixelsPerUnit());
  // The two triangles share corners 0 and 2, so the corners pushed below must go round the quad in
  // order. The batch points at the picture, which must outlive the list.
  DrawList floor{.indices = {0, 1, 2, 0, 2, 3},
                 .batches = {{&picture, {-canvas / 2.0f, canvas / 2.0f}, 0, 6}}};
  for (const Painter::Corner& corner :
       Painter::MakeQuad({-canvas / 2.0f, canvas / 2.0f}, {{0, 0}, {1, 1}}, {1, 1, 1, 1})) {
    floor.vertices.push_back({corner.position, 255, 255, 255, 255, corner.uv});
  }

  const char* modes[] = {"floor", "plain", "composed"};
  // The modes take turns by the time measured so far: floor up to 2.5 s, plain to 5, composed to
  // 7.5, then floor again. After about 15 s each has its 5, and a slow spell of the machine is
  // less likely to fall on one mode alone.
  constexpr double kTurn = 2.5, kEach = 5;
  std::map<std::string, std::array<Meter, 3>> meters;
  std::string moment;
  // True while a line is being written out: some text is there, and the sign to continue isn't
  // yet.
  const auto typing = [] {
    const auto panels = UIPanelManager::Instance();
    if (!panels || PanelSwitcher::Instance()->IsUp()) return false;
    const auto dialogue = panels->GetTopUIPanel().As<UIPanel_Dialogue>();
    return dialogue && !dialogue->tvText->text().empty() && !dialogue->continueContent->active();
  };
  const auto full = [&](const std::string& name) {
    return std::ranges::all_of(meters[name], [](const Meter& meter) { return meter.wall >= kEach; });
  };
  auto next = std::chrono::steady_clock::now();
  rig.options.runFrame = [&](App& app, float seconds) {
    const double cpu = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    // Runs in each mode, so the floor includes the game's own work, and what the other two cost
    // can be set against it.
    app.Frame(seconds);
    const bool measured = !moment.empty() && (moment != "typing dialogue" || typing());
    Meter* meter = nullptr;
    int mode = 1;
    if (measured) {
      double total = 0;
      for (const Meter& each : meters[moment]) total += each.wall;
      mode = static_cast<int>(total / kTurn) % 3;
      meter = &meters[moment][mode];
    }
    if (window->renderer().composing() != (mode == 2)) window->renderer().SetComposing(mode == 2);
    if (mode == 0) {
      window->Measure();
      window->Show(floor);
    } else if (app.NeedsDraw() && measured) {
      window->Measure();
      const double paintStart = ThreadCpuSeconds();
      const DrawList& list = app.Draw();
      const double painting = ThreadCpuSeconds() - paintStart;
      window->Show(list);
      if (meter) meter->ours.push_back(painting + window->renderer().lastFrame().planSeconds);
      if (meter && mode == 2 && meter->frames % 50 == 25 && std::getenv("LAMPLIGHT_DRAWING_EXPLAIN")) {
        std::cout << moment << ":\n";
        Explain(list, window->renderer().compositor(), canvas);
        for (const DrawList::Cover& cover : list.covers) {
          std::cout << fmt::format(
              "  cover at {} {:.0f},{:.0f} to {:.0f},{:.0f} {}\n", cover.firstIndex, cover.rect.min.x,
              cover.rect.min.y, cover.rect.max.x, cover.rect.max.y,
              !cover.texture || window->renderer().textures().IsOpaque(*cover.texture) ? "opaque" : "");
        }
      }
    }
    // Frames come at the display's rate while measured, and as fast as they may otherwise.
    next = std::max(next + std::chrono::microseconds(16667), start);
    // A late frame doesn't make the next ones hurry to catch up. If the next deadline would be 117
    // ms but this frame began at 130, the deadline becomes 130, which has passed, so there is no
    // sleep.
    if (!moment.empty()) std::this_thread::sleep_until(next);
    if (!meter) return;
    // Time is read after the sleep, so idle time counts: 8 ms of work in a 16 ms frame is half a
    // core.
    meter->cpu += CpuSeconds() - cpu;
    meter->wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    meter->shaded += window->renderer().lastFrame().shadedPixels;
    meter->window += window->renderer().lastFrame().windowPixels;
    ++meter->frames;
  };

  rig.Launch();
  Bot bot(rig);
  moment = "typing dialogue";
  // Holds the bot back while a line is being typed and lets frames run, until the line is done or
  // there is enough measured.
  bot.onMove = [&] {
    while (typing() && !full(moment)) rig.Frame();
  };
  bot.PlayUntil([&] { return full(moment); });
  // The hook has to go before moment is emptied. Otherwise full() would look up an empty name,
  // which adds a nameless entry to the meters and so to the report.
  bot.onMove = nullptr;
  moment = "";
  bot.PlayUntil([] {
    const auto panels = UIPanelManager::Instance();
    const auto game = panels ? panels->GetTopUIPanel().As<UIPanel_Game>() : nullptr;
    if (!game || PanelSwitcher::Instance()->IsUp()) return false;
    const auto& manager = *game->gameManager;
    return NameOf(typeid(manager)) == "LostGameManager";
  });
  rig.Wait(2);
  moment = "panned crime scene";
  while (!full(moment)) {
    // The second drag undoes the first, so the view keeps moving but stays around the same place.
    rig.Drag({-150, -100}, {150, 50}, 0.5);
    rig.Drag({150, 50}, {-150, -100}, 0.5);
  }
  moment = "";

  // The pile of pictures, painted and planned afresh each frame as the bot taps its way through it.
  Meter pile;
  // With moment empty, runFrame steps the game without drawing it, so the drawing here is the only
  // one and is timed by itself. Each move that finds at least 51 pictures gives 30 samples, so ten
  // such moves reach the 300.
  bot.onMove = [&] {
    const auto panels = UIPanelManager::Instance();
    const auto game = panels ? panels->GetTopUIPanel().As<UIPanel_Game>() : nullptr;
    const auto manager = game ? game->gameManager.As<TurnThingsGameManager>() : nullptr;
    if (!manager || PanelSwitcher::Instance()->IsUp() || manager->items().size() < 51) return;
    for (int frame = 0; frame < 30; ++frame) {
      rig.Frame();
      const double paintStart = ThreadCpuSeconds();
      const DrawList& list = app().Draw();
      const double painting = ThreadCpuSeconds() - paintStart;
      window->Show(list);
      pile.ours.push_back(painting + window->renderer().lastFrame().planSeconds);
    }
  };
  bot.PlayUntil([&] { return pile.ours.size() >= 300; });
  std::cout << fmt::format("51-picture pile: painting and planning p50 {:.3f} ms p99 {:.3f} ms\n",
                           pile.Percentile(0.5) * 1e3, pile.Percentile(0.99) * 1e3);

  // The floor has no painting samples, so its percentiles print as 0, and its ratio to itself is
  // 1.
  for (auto& [name, each] : meters) {
    for (int mode = 0; mode < 3; ++mode) {
      Meter& meter = each[mode];
      std::cout << fmt::format(
          "{:20} {:9} {:5.2f} cores, {:4.2f}x the floor, overdraw {:4.2f}, {} frames, painting and planning "
          "p50 {:.3f} ms p99 {:.3f} ms\n",
          name, modes[mode], meter.cpu / meter.wall, (meter.cpu / meter.wall) / (each[0].cpu / each[0].wall),
          meter.shaded / meter.window, meter.frames, meter.Percentile(0.5) * 1e3,
          meter.Percentile(0.99) * 1e3);
    }
  }
}

}  // namespace
