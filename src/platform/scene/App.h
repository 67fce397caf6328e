#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Random.h"
#include "platform/base/Signal.h"
#include "platform/device/Device.h"

class Assets;
struct DrawList;
class Input;
class Localization;
class Scene;
class Scheduler;
class Store;
class Tweens;

/// The run's own time, in seconds. Game time stands still while `stopped`; `realDelta` does not.
struct GameTime {
  static constexpr float kFixedStep = 0.02f;

  double now = 0;
  double fixedNow = 0;
  float delta = 0;
  float realDelta = 0;
  std::int64_t frame = 0;
  bool stopped = false;
};

/// One run of the game, from launch to quit. Nothing outlives it, so a process can launch again.
/// As an `Owner` it stands for the whole run.
class App final : public Object {
 public:
  /// Throws `DataError` when the package's resources can't be read.
  explicit App(Device device);
  /// Ends the run and drops what the store has not committed: a clean end calls `Flush` first.
  ~App() override;

  /// Builds the first scene from a template.
  void Launch(std::string_view scene = "Scene/Main");
  void Frame(float seconds);
  /// Whether the picture has changed since the last `Draw`.
  bool NeedsDraw() const;
  /// The picture as it is now, valid until the next frame.
  const DrawList& Draw();
  void SetFocus(bool focused);
  /// Commits every change to the store, saved or not, and waits until it is on the disk.
  void Flush();

  /// Asks the host to end the run after this frame.
  void Quit() { _quitAsked = true; }
  bool quitAsked() const { return _quitAsked; }

  /// Runs one callback of a frame; an exception from it is logged and the frame goes on.
  template <class F>
  void Guard(F&& callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      ReportFault(error);
    }
  }
  /// Hears of every exception that `Guard` caught.
  Signal<const std::string&> onFault;

  /// The run's one value of type T, made at first use: what would otherwise be a static variable.
  /// Any thread may ask for it.
  template <class T>
  T& Static() {
    static const std::size_t slot = NewStaticSlot();
    void* value = _staticSlots[slot].load(std::memory_order_acquire);
    if (!value) value = MakeStatic(slot, []() -> std::shared_ptr<void> { return std::make_shared<T>(); });
    return *static_cast<T*>(value);
  }

  const Device& device() const { return _device; }
  const Json& settings() const { return _device.settings; }
  /// The wall clock.
  DateTime Now() const;
  GameTime& time() { return _time; }
  Random& random() { return _random; }
  Store& store() { return *_store; }
  Assets& assets() { return *_assets; }
  Localization& localization() { return *_localization; }
  Scheduler& scheduler() { return *_scheduler; }
  Tweens& tweens() { return *_tweens; }
  Input& input() { return *_input; }
  Scene& scene() { return *_scene; }

 private:
  static constexpr std::size_t kMostStatics = 256;

  /// Makes its app the current one for as long as it lives.
  struct Registration {
    explicit Registration(App& app);
    ~Registration();
  };

  static std::size_t NewStaticSlot();
  void* MakeStatic(std::size_t slot, std::shared_ptr<void> (*make)());
  void ReportFault(const std::exception& error);
  void RunFixedSteps();

  Registration _registration{*this};
  Device _device;
  GameTime _time;
  Random _random;
  bool _quitAsked = false;

  std::unique_ptr<Store> _store;
  std::unique_ptr<Assets> _assets;
  std::unique_ptr<Localization> _localization;
  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<Tweens> _tweens;
  std::unique_ptr<Input> _input;
  std::unique_ptr<Scene> _scene;

  std::recursive_mutex _staticsMutex;
  std::array<std::atomic<void*>, kMostStatics> _staticSlots{};
  std::vector<std::shared_ptr<void>> _statics;
};

/// The running app.
App& app();
