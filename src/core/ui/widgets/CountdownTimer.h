#pragma once

#include "core/Singletons.h"

/// Counts fixed steps of game time up to a total, ticking at an interval. It can only complete on a tick.
class CountdownTimer final : public BaseBehaviour {
 public:
  /// Raised with the elapsed seconds.
  Signal<float> onIntervalUpdateEvent;
  Signal<> onCompleteEvent;

  /// Sets it back to no time elapsed, not counting.
  void Init(float time, float interval);
  void StartTimer();
  void Pause() { _pause = true; }
  void Resume() { _pause = false; }
  void Stop() { _enable = false; }
  /// Also lets a completed or stopped timer count again.
  void AddTime(float time);

  /// The total, in seconds.
  float time() const { return _time; }
  float currentTime() const;

 protected:
  void OnFixedUpdate() override;

 private:
  float _time = 0;
  float _interval = 0;
  bool _enable = false;
  bool _pause = true;
  // Counted in steps, so that whole seconds come out exact.
  int _steps = 0;
  float _lastTime = 0;
};
