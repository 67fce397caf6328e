// The real executable in a real window. The rig takes the same steps first, to say where to click and what
// the screen should then show.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

#include "core/PrefsKeys.h"
#include "host/sdl/Viewport.h"
#include "host/storage/FolderPackage.h"
#include "platform/base/Strings.h"
#include "rig/Rig.h"
#include "rig/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr Vec2 kCanvas{720, 1280};
/// Wider than the canvas, so that there are bars to allow for.
constexpr Vec2 kWindow{500, 640};
/// The mean difference of a colour channel, out of 255, up to which two pictures show the same thing.
constexpr double kAlike = 3;

/// What a part of the screen should look like.
struct Sight {
  Bitmap picture;
  Rect area;
};

class DesktopTest : public testing::Test {
 protected:
  /// With no sound device, and no desktop services to disturb.
  std::unique_ptr<Process> Start(const std::string& displayName,
                                 const fs::path& install = BuildFolder() / "dist") {
    return std::make_unique<Process>(std::vector<std::string>{
        "env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + displayName, "LANGUAGE=en",
        "SDL_AUDIODRIVER=none-such",
        "DBUS_SESSION_BUS_ADDRESS=disabled:", "XDG_DATA_HOME=" + home.path().string(),
        "XDG_CONFIG_HOME=" + home.path().string(), install / "lamplight"});
  }

  bool Logs(const std::string& text) const {
    return Eventually(
        [&] { return ReadWholeFile(data / "lamplight.log").value_or("").find(text) != text.npos; });
  }

  /// A node of the rig's game as it looks now.
  Sight SightOf(std::string_view path) {
    return {rig.Picture(), rig.FindAll(path).at(0)->WorldBounds().Intersection(viewport.canvas())};
  }

  bool Shows(const VirtualDisplay& display, const Sight& sight) const {
    return Difference(display, sight) < kAlike;
  }
  /// The mean difference of each channel of each pixel, over the sight's area.
  double Difference(const VirtualDisplay& display, const Sight& sight) const {
    const Bitmap screen = display.Picture();
    const Vec2 from = viewport.ToPixel({sight.area.min.x, sight.area.max.y});
    const Vec2 to = viewport.ToPixel({sight.area.max.x, sight.area.min.y});
    const int bar = (screen.width - sight.picture.width) / 2;
    double difference = 0, count = 0;
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        for (int channel = 0; channel < 3; ++channel, ++count) {
          difference += std::abs(screen.pixels[(y * screen.width + x) * 4 + channel] -
                                 sight.picture.pixels[(y * sight.picture.width + x - bar) * 4 + channel]);
        }
      }
    }
    return difference / count;
  }

  bool ComesToShow(const VirtualDisplay& display, const Sight& sight) const {
    return Eventually([&] { return Shows(display, sight); });
  }

  /// Taps a node in the rig, and gives the pixel of the window that lies over it.
  Vec2 Rehearse(std::string_view path) {
    const Vec2 point = rig.TouchPoint(rig.WaitFor(path)).value();
    rig.Tap(point);
    return viewport.ToPixel(point);
  }

  /// Makes the game's window fill the screen. The game is held still until `meanwhile` is done as well, so a
  /// busy machine can't let the splash run out first. The window shows with the first frame.
  void FillScreen(const VirtualDisplay& display, Process& game, const Action& meanwhile) {
    ASSERT_TRUE(Logs("Showed the first frame")) << game.Output();
    game.Signal(SIGSTOP);
    display.Do({"search", "--onlyvisible", "--name", "Lamplight Files", "windowmove", "0", "0", "windowsize",
                fmt::format("{}", kWindow.x), fmt::format("{}", kWindow.y)});
    meanwhile();
    game.Signal(SIGCONT);
  }

  const TemporaryFolder home;
  const fs::path data = home.path() / "lamplight";
  const Viewport viewport{kCanvas, kWindow};
  Rig rig{{.pixelsPerUnit = viewport.pixelsPerUnit()}};
};

TEST_F(DesktopTest, ANewPlayerClicksThroughADialogToTheClosingDoors) {
  rig.Launch();
  const Vec2 ageButton = Rehearse("btAgeTip");
  rig.Wait(4);
  const Sight dialog = SightOf("UIPanel_AgeTip");
  const Vec2 closeButton = Rehearse("btClose");
  rig.WaitUntil([&] { return rig.Stack().front() == "Home"; });
  const Sight closedDoors = SightOf("PanelSwitcher");

  const VirtualDisplay display(kWindow);
  const auto game = Start(display.name());
  FillScreen(display, *game, [&] { display.Click(ageButton); });
  ASSERT_TRUE(ComesToShow(display, dialog)) << game->Output();
  ASSERT_FALSE(Shows(display, closedDoors));
  display.Click(closeButton);
  ASSERT_TRUE(ComesToShow(display, closedDoors)) << game->Output();

  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0) << game->Output();
  EXPECT_TRUE(Logs("no sound device"));
}

TEST_F(DesktopTest, TheDoorsOpenOnTheCasesWhereTheWheelScrollsAndALockedOneShowsAToast) {
  rig.Set("ad_consent", 0);
  rig.Set(PrefsKeys::PassLevel, "level_0_1_Lost");
  fs::copy(rig.dataFolder(), data);
  rig.Launch();
  rig.Wait(8);
  const Sight cases = SightOf("UIPanel_Home");
  for (int notch = 0; notch < 3; ++notch) rig.Wheel(Vec2(0), -1);
  rig.Wait(2);
  const Sight scrolled = SightOf("UIPanel_Home");
  const Vec2 lockedCase = Rehearse("case_2/btItem");
  rig.Wait(1);
  const Sight toast = SightOf("Toast");

  const VirtualDisplay display(kWindow);
  const auto game = Start(display.name());
  FillScreen(display, *game, [] {});
  ASSERT_TRUE(ComesToShow(display, cases)) << game->Output();
  ASSERT_FALSE(Shows(display, scrolled));
  display.Do({"mousemove", "250", "320", "click", "--repeat", "3", "5"});
  ASSERT_TRUE(ComesToShow(display, scrolled))
      << "unlike the scrolled list by " << Difference(display, scrolled) << ", the list at rest by "
      << Difference(display, cases) << "\n"
      << game->Output();
  ASSERT_FALSE(Shows(display, toast));
  display.Click(lockedCase);
  EXPECT_TRUE(ComesToShow(display, toast)) << game->Output();
}

TEST_F(DesktopTest, ASecondInstanceSaysSoAndLeavesTheFirstAlone) {
  const VirtualDisplay display(kWindow);
  const auto first = Start(display.name());
  ASSERT_TRUE(Logs("InitSteps complete")) << first->Output();

  const auto second = Start(display.name());
  EXPECT_EQ(second->Wait(), 1);
  EXPECT_THAT(second->Output(), HasSubstr("already running"));

  ASSERT_TRUE(first->Running());
  first->Signal(SIGINT);
  EXPECT_EQ(first->Wait(), 0) << first->Output();
  EXPECT_EQ(Rig({.dataFolder = data}).Get(PrefsKeys::NumberProgramStarts), Json(1));
}

TEST_F(DesktopTest, WithoutADisplayItSaysSoInOneLine) {
  for (const char* name : {"", ":4095"}) {
    const auto game = Start(name);
    EXPECT_EQ(game->Wait(), 1);
    EXPECT_THAT(Strings::Split(game->Output(), '\n'), testing::ElementsAre(HasSubstr("no display"), ""));
  }
}

TEST_F(DesktopTest, ACopyWithADamagedPackageOrSettingsFileSaysWhatIsWrong) {
  const fs::path copy = home.path() / "copy";
  const std::string resources = ReadWholeFile(DistFolder() / "package/assets/resources").value();
  WriteWholeFile(copy / "package/assets/resources", resources.substr(0, resources.size() / 2));
  fs::create_symlink(DistFolder() / "package/fonts", copy / "package/fonts");
  fs::copy(BuildFolder() / "dist/lamplight", copy);
  fs::copy(DistFolder() / "settings.json", copy);
  const VirtualDisplay display(kWindow);

  auto game = Start(display.name(), copy);
  EXPECT_EQ(game->Wait(), 1);
  EXPECT_THAT(game->Output(), HasSubstr("resources"));

  WriteWholeFile(data / "settings.json", "{\"testMode\": ");
  game = Start(display.name(), copy);
  EXPECT_EQ(game->Wait(), 1);
  EXPECT_THAT(game->Output(), HasSubstr(data / "settings.json"));
}

}  // namespace
