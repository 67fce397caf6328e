#include <fmt/core.h>

#include <csignal>
#include <future>
#include <random>

#include "host/GameLoop.h"
#include "host/online/OutsideWorld.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlFonts.h"
#include "host/sdl/SdlImages.h"
#include "host/sdl/SdlSensors.h"
#include "host/storage/FolderPackage.h"
#include "host/storage/InstanceLock.h"
#include "host/storage/ReadAheadPackage.h"
#include "host/storage/Settings.h"
#include "host/storage/SqliteStoreFile.h"
#include "host/system/DesktopSystem.h"
#include "host/system/Environment.h"
#include "host/system/FirstFrame.h"
#include "host/system/LogFile.h"
#include "host/system/SystemClock.h"
#include "host/system/ThreadWorkers.h"
#include "platform/assets/Archive.h"
#include "platform/scene/App.h"

namespace fs = std::filesystem;

namespace {

/// Makes something on a thread of its own, for when it is asked for.
template <typename Make>
auto MakeBeside(Make make) {
  return std::async(std::launch::async, [make = std::move(make)] {
    // SDL keeps its errors in storage of each thread, which it frees by itself only for its own threads.
    struct Cleanup {
      ~Cleanup() { SDL_TLSCleanup(); }
    } cleanup;
    return make();
  });
}

void ShowIcon(SdlWindow& window, std::future<Bitmap> icon, const fs::path& file) {
  try {
    window.SetIcon(icon.get());
  } catch (const DataError& error) {
    Log::Warning(fmt::format("Can't use the icon {}: {}", file.string(), error.what()));
  }
}

/// The first frame shows the resource that the settings name as the launch picture. It is decoded while the
/// window opens, which takes about as long.
void DecodeLaunchPicture(SdlImages& images, std::shared_ptr<const Package> package, const Json& settings) {
  const Json& picture = settings["launchPicture"];
  if (!picture.isString()) return;
  images.DecodeAhead([package = std::move(package), sprite = picture.AsString()] {
    Package::Result resources = package->Read(package->AssetsUrl() + "resources");
    if (resources.outcome != ReadOutcome::Success) return std::string();
    const Archive archive(std::move(resources.bytes));
    return archive.Read(Json::Parse(archive.Read("sprites.json"))[sprite]["file"].AsString());
  });
}

void Play() {
  const fs::path install = Environment::InstallFolder(), data = Environment::DataFolder();
  const Json settings =
      Settings::Load(install / "settings.json", Environment::ConfigFolder() / "settings.json");
  const InstanceLock lock(data);
  const LogFile log(data / "lamplight.log");
  FirstFrame::Expect();

  // Opening the window takes longest, and on this thread; what else the first frame needs is made meanwhile.
  const auto images = std::make_shared<SdlImages>();
  const auto files = std::make_shared<FolderPackage>(install / "package");
  DecodeLaunchPicture(*images, files, settings);
  const auto package = std::make_shared<ReadAheadPackage>(files, files->AssetsUrl() + "resources");
  auto storeFile = MakeBeside([&data] { return std::make_shared<SqliteStoreFile>(data); });
  auto fonts = MakeBeside([&install] { return std::make_shared<SdlFonts>(install / "package/fonts"); });
  const fs::path iconFile = install / "package/icon.png";
  auto icon = MakeBeside([&] { return images->Decode(ReadWholeFile(iconFile).value_or("")); });
  const Json& drawing = settings["drawing"];
  // Its renderer is made while the game lays out its first frame (see GameLoop).
  const auto window = std::make_shared<SdlWindow>(settings["productName"].ToText(),
                                                  !(drawing.isString() && drawing.AsString() == "plain"),
                                                  SdlWindow::Unready{});
  Log::Info(fmt::format("Starting version {}", settings["version"].ToText()));
  ShowIcon(*window, std::move(icon), iconFile);

  const auto audio = std::make_shared<SdlAudio>();
  const auto sensors = std::make_shared<SdlSensors>();
  // On the game's own thread, once what the game needs first is there (see GameLoop).
  const auto makeGame = [&] {
    Device device{.settings = settings,
                  .seed = std::random_device()(),
                  .clock = std::make_shared<SystemClock>(),
                  .screen = window,
                  .images = images,
                  .fonts = fonts.get(),
                  .audio = audio,
                  .sensors = sensors,
                  .storeFile = storeFile.get(),
                  .package = package,
                  .system = std::make_shared<DesktopSystem>(),
                  .workers = std::make_shared<ThreadWorkers>()};
    ConnectOutsideWorld(device, {.dataFolder = data, .installFolder = install});
    return std::make_unique<App>(std::move(device));
  };
  GameLoop(makeGame, *window, *audio, *sensors).Run();
  Log::Info("Quitting");
}

}  // namespace

int main() {
  // A closed pipe or a file that may grow no further is a failed write, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    Play();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "lamplight: {}\n", error.what());
    return 1;
  }
}
