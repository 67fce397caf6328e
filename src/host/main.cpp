#include <fmt/core.h>

#include <csignal>
#include <random>

#include "host/GameLoop.h"
#include "host/online/OutsideWorld.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlFonts.h"
#include "host/sdl/SdlImages.h"
#include "host/sdl/SdlSensors.h"
#include "host/storage/FolderPackage.h"
#include "host/storage/InstanceLock.h"
#include "host/storage/Settings.h"
#include "host/storage/SqliteStoreFile.h"
#include "host/system/DesktopSystem.h"
#include "host/system/Environment.h"
#include "host/system/LogFile.h"
#include "host/system/SystemClock.h"
#include "host/system/ThreadWorkers.h"
#include "platform/assets/Archive.h"
#include "platform/scene/App.h"

namespace fs = std::filesystem;

namespace {

void ShowIcon(SdlWindow& window, const Images& images, const fs::path& file) {
  try {
    window.SetIcon(images.Decode(ReadWholeFile(file).value_or("")));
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
  const auto images = std::make_shared<SdlImages>();
  const auto package = std::make_shared<FolderPackage>(install / "package");
  DecodeLaunchPicture(*images, package, settings);
  const Json& drawing = settings["drawing"];
  const auto window = std::make_shared<SdlWindow>(settings["productName"].ToText(),
                                                  !(drawing.isString() && drawing.AsString() == "plain"));
  const LogFile log(data / "lamplight.log");
  Log::Info(fmt::format("Starting version {}", settings["version"].ToText()));

  const auto audio = std::make_shared<SdlAudio>();
  const auto sensors = std::make_shared<SdlSensors>();
  Device device{.settings = settings,
                .seed = std::random_device()(),
                .clock = std::make_shared<SystemClock>(),
                .screen = window,
                .images = images,
                .fonts = std::make_shared<SdlFonts>(install / "package/fonts"),
                .audio = audio,
                .sensors = sensors,
                .storeFile = std::make_shared<SqliteStoreFile>(data),
                .package = package,
                .system = std::make_shared<DesktopSystem>(),
                .workers = std::make_shared<ThreadWorkers>()};
  ConnectOutsideWorld(device, {.dataFolder = data, .installFolder = install});
  ShowIcon(*window, *device.images, install / "package/icon.png");

  App game(std::move(device));
  game.Launch();
  GameLoop(game, *window, *audio, *sensors).Run();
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
