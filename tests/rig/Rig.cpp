// The rig's runs, its time and its store. Input is in RigInput.cpp and looking in RigLooking.cpp.

#include "rig/Rig.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

#include "host/online/Url.h"
#include "host/sdl/SdlFonts.h"
#include "host/sdl/SdlImages.h"
#include "host/storage/FolderPackage.h"
#include "host/storage/Settings.h"
#include "host/storage/SqliteStoreFile.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Localization.h"
#include "platform/scene/Scene.h"
#include "rig/Camera.h"

namespace fs = std::filesystem;

namespace {

std::string LocaleOf(const std::string& language) {
  if (language == Language::kChineseSimplified) return "zh_CN";
  if (language == Language::kChineseTraditional) return "zh_TW";
  if (language == Language::kEnglish) return "en_GB";
  throw RigFailure("there is no language " + language);
}

// A missing key gives null, the same value that deletes a key in Set.
Json Look(const StoreFile::Values& values, std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return {};
  return std::visit([](const auto& value) { return Json(value); }, found->second);
}

std::optional<StoredValue> ToStored(const Json& value) {
  if (value.isNull()) return std::nullopt;
  // The integer test goes before the wider number test, so that 3 is stored as an integer and 2.5
  // as a float.
  if (value.isInteger()) return value.AsInt();
  if (value.isNumber()) return value.AsFloat();
  if (value.isString()) return value.AsString();
  throw RigFailure("the store holds only numbers and strings, not " + value.Dump());
}

}  // namespace

// A data folder remembers the clock, so that time does not run backwards from one rig to the next.
Rig::Rig(RigOptions rigOptions) : options(std::move(rigOptions)) {
  fs::create_directories(dataFolder());
  // On the first use of a data folder there is no file, the read fails and the clock stays at its
  // own start.
  if (std::int64_t left = 0; std::ifstream(ClockFile()) >> left) _clock->Set(left);
}

Rig::~Rig() {
  // The app goes first, so that the time saved is the one at which its last work was done.
  _app.reset();
  std::ofstream(ClockFile()) << _clock->UnixMilliseconds();
}

fs::path Rig::dataFolder() const {
  return options.dataFolder.empty() ? _scratch.path() / "data" : fs::absolute(options.dataFolder);
}

Node& Rig::root() const { return RunningApp().scene().root(); }

App& Rig::RunningApp() const {
  if (!_app) throw RigFailure("the game is not running");
  return *_app;
}

void Rig::Launch() {
  if (_app) throw RigFailure("the game is running already");
  _app = std::make_unique<App>(MakeDevice());
  _app->scene().checksLayout = options.checksLayout;
  // The signal only notes the fault, and only the first one, as later ones may follow from it.
  // ThrowIfFaulted raises it once the app has returned.
  _app->onFault.Connect(_app.get(), [this](const std::string& what) { _fault = _fault.value_or(what); });
  if (!options.bundle.empty()) _app->assets().Add(std::make_unique<Bundle>("rig", MakeZip(options.bundle)));
  if (!options.firstScene.empty()) _app->Launch(options.firstScene);
  // This frame also reports a fault raised while the first scene was loading.
  Frame();
}

// The clock, screen, audio, sensors, system and fonts are kept from one launch to the next.
// Images, store file, package and workers are made anew, so a new run finds only what the last one
// left in the data folder.
Device Rig::MakeDevice() {
  _screen->canvas.y = options.canvasHeight;
  _screen->pixelsPerUnit = options.pixelsPerUnit;
  _system->locale = LocaleOf(options.language);
  if (!_fonts) _fonts = std::make_shared<SdlFonts>(DistFolder() / "package/fonts");
  const auto workers = std::make_shared<InlineWorkers>(*_clock);
  // Held weakly, so that the rig does not keep a run's workers alive. Frame skips them when
  // nothing else holds them.
  _workers = workers;

  Device device{
      .settings = Settings::Override(Settings::Read(DistFolder() / "settings.json"), options.settings),
      .seed = options.seed + _launches++,
      .clock = _clock,
      .screen = _screen,
      .images = std::make_shared<SdlImages>(),
      .fonts = _fonts,
      .audio = _audio,
      .sensors = _sensors,
      .storeFile = std::make_shared<SqliteStoreFile>(dataFolder()),
      .package = std::make_shared<FolderPackage>(DistFolder() / "package"),
      .system = _system,
      .workers = workers};
  // This must come before the outside world is connected, which then finds the parts that a test
  // has put in.
  Invoke(options.adjustDevice, device);
  _outside = ConnectOutsideWorld(device, {.dataFolder = dataFolder(),
                                          .installFolder = DistFolder(),
                                          .serviceRoot = ServiceRoot(),
                                          .desktop = false,
                                          .networkOn = _online});
  return device;
}

// Without remote values the option is passed on as it is. With them, a private folder is built at
// each launch: its own remote-config.json, and links to everything else in the built one.
std::string Rig::ServiceRoot() const {
  if (options.remoteValues.isNull()) return options.serviceRoot;
  const fs::path built = DistFolder() / "online", copy = _scratch.path() / "online";
  // Links from an earlier launch would make create_symlink fail. Removing them leaves their
  // targets alone.
  fs::remove_all(copy);
  Json values = Json::Parse(ReadWholeFile(built / "remote-config.json").value_or("{}"));
  for (const auto& [key, value] : options.remoteValues.AsObject()) values.Set(key, value);
  WriteWholeFile(copy / "remote-config.json", values.Dump());
  for (const fs::path& entry : fs::directory_iterator(built)) {
    // The file written above exists already, so the built one does not replace it.
    if (!fs::exists(copy / entry.filename())) fs::create_symlink(entry, copy / entry.filename());
  }
  return Url::OfFile(copy);
}

// Losing focus first lets the game act on it before it ends, which Kill alone does not. It calls
// the app directly, so a fault raised there is thrown by Kill after the run has been cleared away.
void Rig::Quit() {
  RunningApp().SetFocus(false);
  Kill();
}

void Rig::Kill() {
  // Called for its throw when no game is running.
  RunningApp();
  _app.reset();
  _camera.reset();
  // Otherwise Type would take a field of the ended run for one that still wants text.
  _screen->textInput.reset();
  // Thrown last, so that the rig can launch again even after a fault.
  ThrowIfFaulted();
}

void Rig::SetFocus(bool focused) {
  RunningApp().SetFocus(focused);
  ThrowIfFaulted();
}

void Rig::SetOnline(bool online) {
  _online = online;
  _outside.SetNetworkOn(online);
}

void Rig::ThrowIfFaulted() {
  // The fault is cleared even when it is tolerated, or a later call would raise it again.
  const auto fault = std::exchange(_fault, std::nullopt);
  if (fault && !_toleratesFaults) throw RigFailure("exception in a frame: " + *fault);
}

// Time moves first, then due work and network answers are handed over, and then the game's frame
// runs, so it sees them in the same frame. A quit clears the app, which ends the loop and drops
// the frames left over.
void Rig::Frame(int count) {
  RunningApp();
  for (; count > 0 && _app; --count) {
    _clock->Advance(options.frameSeconds);
    if (const auto workers = _workers.lock()) workers->RunDue();
    if (options.settlesNetwork) _outside.Settle();
    if (options.runFrame) {
      options.runFrame(*_app, options.frameSeconds);
    } else {
      _app->Frame(options.frameSeconds);
    }
    ThrowIfFaulted();
    if (_app->quitAsked()) Quit();
  }
}

// Part of a frame counts as a whole one. The small slack absorbs rounding: at 0.02f a frame, 1
// second divides to slightly over 50 and would otherwise take 51 frames.
void Rig::Wait(double seconds) { Frame(static_cast<int>(std::ceil(seconds / options.frameSeconds - 1e-3))); }

void Rig::WaitUntil(const std::function<bool()>& condition, double mostSeconds, std::string_view what) {
  // The condition is tried before any frame runs and again after the last one. If the game quits
  // meanwhile, the next Frame throws that it is not running.
  for (double waited = 0; !condition(); waited += options.frameSeconds) {
    if (waited >= mostSeconds) throw RigFailure(fmt::format("waited {} s in vain for {}", mostSeconds, what));
    Frame();
  }
}

Node& Rig::WaitFor(std::string_view path, double mostSeconds) {
  Node* node = nullptr;
  WaitUntil([&] { return (node = FindTouchable(path)) != nullptr; }, mostSeconds, path);
  // The node is known to be there only until the next frame, which may remove it.
  return *node;
}

Json Rig::Get(std::string_view key) const {
  // Between runs the file is opened just for this call.
  return _app ? Look(_app->store().values(), key) : Look(SqliteStoreFile(dataFolder()).ReadAll(), key);
}

void Rig::Set(const std::string& key, const Json& value) {
  if (_app) throw RigFailure("a stored value can be set only between runs");
  SqliteStoreFile(dataFolder()).Write({{key, ToStored(value)}});
}

Json::Array Rig::Events(std::string_view name) const {
  Json::Array parameters;
  for (const Json& event : Events()) {
    if (event["event"].AsString() == name) parameters.push_back(event["parameters"]);
  }
  return parameters;
}

std::vector<std::string> Rig::Sounds() const {
  std::vector<std::string> names;
  for (const RecordingAudio::Sound& sound : _audio->played) names.push_back(sound.name);
  return names;
}

Bitmap Rig::Picture() {
  // Made at the first picture of a run and kept until Kill, so that the next run's canvas size
  // gets a camera of its own.
  if (!_camera) _camera = std::make_unique<Camera>(_screen->canvas, _screen->pixelsPerUnit);
  // Text is at its sharpest once it has been drawn twice at one scale, as it would have been in a window.
  RunningApp().Draw();
  Bitmap picture = _camera->Take(_app->Draw());
  // Drawing happens outside Frame here, so its faults are checked separately.
  ThrowIfFaulted();
  return picture;
}

void Rig::Shot(const fs::path& pngFile) { SdlImages::SavePng(Picture(), pngFile); }
