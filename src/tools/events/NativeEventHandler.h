#pragma once

#include <string>

#include "platform/scene/Routine.h"
#include "tools/events/EventManager.h"

namespace Sablecrest {

struct NativeKeyDownEvent final : Event {
  std::string keyName;
};

struct NativeSensorChangedEvent final : Event {
  int Speed = 0;
};

struct NativeOrientationChangedEvent final : Event {
  /// In degrees; -1 when the device lies flat.
  int Rotation = 0;
};

/// Publishes key presses and, where there is a gyroscope, the device's motion and orientation.
class NativeEventHandler final : public ComponentSingle<NativeEventHandler> {
 public:
  float updateInterval = 0.125f;
  float speedMultiplier = 30;
  float flatLayThreshold = 0.005f;

  void OnKeyDown(std::string keyName);
  bool HasGyro() const;
  int GetSpeed() const;
  int GetOrientation() const;

 protected:
  void Initialization() override;

 private:
  Routine PublishMotion();

  NativeKeyDownEvent _keyDown;
  NativeSensorChangedEvent _sensorChanged;
  NativeOrientationChangedEvent _orientationChanged;
};

}  // namespace Sablecrest
