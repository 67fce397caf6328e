#pragma once

// The parts of a device that a test drives by hand or listens in on.

#include <atomic>
#include <list>
#include <string>
#include <vector>

#include "platform/device/Audio.h"
#include "platform/device/Clock.h"
#include "platform/device/Screen.h"
#include "platform/device/Sensors.h"
#include "platform/device/System.h"
#include "platform/device/Workers.h"

/// A wall clock that moves only when told to.
class ManualClock final : public Clock {
 public:
  /// 2031-03-01 10:00 UTC.
  static constexpr std::int64_t kStart = 1'930'125'600'000;

  std::int64_t UnixMilliseconds() const override { return _microseconds / 1000; }
  int UtcOffsetSeconds() const override { return utcOffsetSeconds; }
  void Set(std::int64_t unixMilliseconds) { _microseconds = unixMilliseconds * 1000; }
  void Advance(double seconds);

  std::atomic<int> utcOffsetSeconds = 0;

 private:
  std::atomic<std::int64_t> _microseconds = kStart * 1000;
};

/// Runs each job at once on the thread that asks, and repeating ones when their time has come.
class InlineWorkers final : public Workers {
 public:
  explicit InlineWorkers(const Clock& clock) : _clock(clock) {}

  void Run(std::function<void()> job) override { job(); }
  void Repeat(double seconds, std::function<void()> job) override;
  void RunDue();

 private:
  struct Repeating {
    std::int64_t period;
    std::int64_t due;
    std::function<void()> job;
  };

  const Clock& _clock;
  std::list<Repeating> _repeating;
};

struct HeadlessScreen final : Screen {
  Vec2 CanvasSize() const override { return canvas; }
  Rect SafeArea() const override { return safeArea.value_or(Rect{Vec2(0), canvas}); }
  float PixelsPerUnit() const override { return pixelsPerUnit; }
  void SetTextInput(std::optional<Rect> field) override { textInput = field; }

  Vec2 canvas{720, 1280};
  std::optional<Rect> safeArea;
  float pixelsPerUnit = 1;
  std::optional<Rect> textInput;
};

/// Makes no sound, and notes each clip that was played.
class RecordingAudio final : public Audio {
 public:
  struct Sound {
    /// The clip's asset name.
    std::string name;
    bool loop = false;
    /// Whether its channel has since been paused, closed or given another clip.
    bool stopped = false;
  };

  std::unique_ptr<AudioChannel> OpenChannel() override;

  std::vector<Sound> played;
};

struct ManualSensors final : Sensors {
  bool HasGyroscope() const override { return present; }
  void EnableGyroscope(float) override { enabled = true; }
  Reading UserAcceleration() const override { return acceleration; }
  Reading Gravity() const override { return gravity; }

  bool present = false;
  bool enabled = false;
  Reading acceleration;
  Reading gravity;
};

/// Opens nothing, and notes each address.
struct RecordingSystem final : System {
  std::string Locale() const override { return locale; }
  std::string DeviceModel() const override { return "Test rig"; }
  std::string OperatingSystem() const override { return "Headless"; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

  std::string locale;
  std::vector<std::string> openedUrls;
};
