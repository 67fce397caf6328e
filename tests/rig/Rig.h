#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/online/OutsideWorld.h"
#include "platform/device/Images.h"
#include "platform/device/InputEvent.h"
#include "platform/scene/App.h"
#include "platform/scene/Node.h"
#include "rig/HeadlessDevice.h"
#include "rig/LogRecorder.h"
#include "rig/Places.h"
#include "rig/Zip.h"

class Camera;

/// A target that can't be touched, a wait that does not end, an exception in a frame.
struct RigFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct RigOptions {
  /// Empty for an empty scene, to try the engine in.
  std::string firstScene = "Scene/Main";
  /// The system's language. One that the player has chosen goes before it.
  std::string language = "English";
  std::uint64_t seed = 1;
  float canvasHeight = 1280;
  float pixelsPerUnit = 1;
  float frameSeconds = 1.0f / 60;
  /// A temporary one when empty.
  std::filesystem::path dataFolder;
  /// The built online/ folder when empty.
  std::string serviceRoot;
  /// Whether each frame waits for the answers to all requests, which makes a run repeatable.
  bool settlesNetwork = true;
  /// An object that overrides settings.json.
  Json settings;
  /// An object that overrides remote-config.json, in a private copy of the built online/ folder.
  Json remoteValues;
  /// The files of one more bundle, in their baked form, loaded before the first scene.
  ZipEntries bundle;
  /// A last say on each run's device, such as putting a double in. Empty parts get the real thing afterwards.
  std::function<void(Device&)> adjustDevice;
  /// Runs each frame in place of a bare `App::Frame`, as a host's loop would: to draw it, or to time it.
  std::function<void(App&, float seconds)> runFrame;
  /// Whether each frame's layout is checked against laying everything out (`Scene::checksLayout`).
  bool checksLayout = true;
};

/// The real game and its real content on a device without a display, where time passes only when asked to.
/// It acts as a player does, by touches that go through hit testing, and throws `RigFailure` when it can't.
/// Positions are the world's: canvas units from the centre, y up.
class Rig {
 public:
  explicit Rig(RigOptions rigOptions = {});
  ~Rig();

  /// Read at each launch.
  RigOptions options;

  // Runs.

  /// Starts a run and plays its first frame.
  void Launch();
  void Quit();
  /// Ends the run between two frames, dropping what the store has not committed.
  void Kill();
  bool running() const { return _app != nullptr; }
  void SetFocus(bool focused);
  /// Holds from now on, across runs.
  void SetOnline(bool online);

  // Time.

  /// A frame in which the game asks to quit ends the run.
  void Frame(int count = 1);
  void Wait(double seconds);
  /// Runs frames until the condition holds. `what` names it in the failure.
  void WaitUntil(const std::function<bool()>& condition, double mostSeconds = 30,
                 std::string_view what = "a condition");
  /// Waits until a node at this path's end can be touched.
  Node& WaitFor(std::string_view path, double mostSeconds = 30);
  /// Moves the wall clock on without running a frame, in a run or between two.
  void Away(double seconds) { _clock->Advance(seconds); }

  // Input. Each runs the few frames that it takes.

  /// Taps the first node at this path's end that can be touched.
  void Tap(std::string_view path);
  void Tap(const Node& node);
  void Tap(Vec2 point);
  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, int finger = 0);
  void Release(Vec2 point, int finger = 0);
  /// Rests at `to` before it lifts, so that nothing glides on.
  void Drag(Vec2 from, Vec2 to, double seconds = 0.2);
  /// Two fingers around a point, which end `factor` times as far apart as they began.
  void Pinch(Vec2 center, float factor);
  void Wheel(Vec2 point, float notches);
  /// Fails unless a field is taking text.
  void Type(const std::string& text);
  /// A key by its name, such as "Backspace".
  void Key(const std::string& name);
  void Send(InputEvent event);

  // Looking. A path is the end of a node's path, in whole names: "btClose" or
  // "UIPanel_Setting/Frame/btClose".

  /// The shown nodes at a path's end, in drawing order.
  std::vector<Node*> FindAll(std::string_view path) const;
  /// The frontmost of them, or null.
  Node* Find(std::string_view path) const;
  /// The first of them that can be touched, or null.
  Node* FindTouchable(std::string_view path) const;
  /// A point where a touch really reaches the node, as near its centre as may be.
  std::optional<Vec2> TouchPoint(const Node& node) const;
  /// The text of the first label on or below the frontmost node at a path's end.
  std::string Text(std::string_view path) const;
  /// The shown nodes: {"path", "rect": [left, bottom, right, top]} with "text" and "overflows" where they
  /// apply.
  Json Tree() const;
  /// "path: text" of each shown label on the screen whose text does not fit.
  std::vector<std::string> Overflowing() const;
  /// The names of the open panels, bottom first. Only where the game is linked in.
  std::vector<std::string> Stack() const;
  /// The picture as the real renderer draws it.
  Bitmap Picture();
  void Shot(const std::filesystem::path& pngFile);

  // What the game left behind, in this run and those before it.

  /// A stored value, or null.
  Json Get(std::string_view key) const;
  /// Between runs only. Null deletes the key.
  void Set(const std::string& key, const Json& value);
  /// The analytics events, oldest first: {"event", "parameters", "time"}.
  Json::Array Events() const { return ReadAnalyticsEvents(dataFolder()); }
  /// The parameters of each event of one name.
  Json::Array Events(std::string_view name) const;
  /// The asset names of the clips played, oldest first.
  std::vector<std::string> Sounds() const;
  const std::vector<std::string>& OpenedUrls() const { return _system->openedUrls; }
  std::vector<std::string> LogLines() const { return _log.Lines(); }
  std::vector<std::string> Errors() const { return _log.Errors(); }
  /// Lets frames go on after an exception, for a test that throws on purpose; `Errors` has them.
  void TolerateFaults() { _toleratesFaults = true; }

  std::filesystem::path dataFolder() const;
  LogRecorder& log() { return _log; }
  ManualClock& clock() { return *_clock; }
  HeadlessScreen& screen() { return *_screen; }
  RecordingAudio& audio() { return *_audio; }
  ManualSensors& sensors() { return *_sensors; }
  /// The scene's root.
  Node& root() const;

 private:
  App& RunningApp() const;
  Device MakeDevice();
  std::string ServiceRoot() const;
  std::filesystem::path ClockFile() const { return dataFolder() / "rig-clock"; }
  void ThrowIfFaulted();

  LogRecorder _log;
  TemporaryFolder _scratch;
  std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
  std::shared_ptr<HeadlessScreen> _screen = std::make_shared<HeadlessScreen>();
  std::shared_ptr<RecordingAudio> _audio = std::make_shared<RecordingAudio>();
  std::shared_ptr<ManualSensors> _sensors = std::make_shared<ManualSensors>();
  std::shared_ptr<RecordingSystem> _system = std::make_shared<RecordingSystem>();
  std::shared_ptr<Fonts> _fonts;
  std::unique_ptr<Camera> _camera;
  bool _online = true;
  bool _toleratesFaults = false;
  int _launches = 0;

  std::weak_ptr<InlineWorkers> _workers;
  OutsideWorld _outside;
  std::optional<std::string> _fault;
  std::unique_ptr<App> _app;
};
