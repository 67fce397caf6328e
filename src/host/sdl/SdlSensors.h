#pragma once

#include <optional>

#include "host/sdl/Sdl.h"
#include "platform/device/Sensors.h"

/// The motion sensors that SDL finds, which on most desktops are none.
class SdlSensors final : public Sensors {
 public:
  bool HasGyroscope() const override;
  void EnableGyroscope(float updateInterval) override;
  Reading UserAcceleration() const override;
  Reading Gravity() const override { return _gravity; }

  void OnEvent(const SDL_SensorEvent& event);

 private:
  /// Runs only while a sensor is in use, because it makes SDL poll for events instead of sleeping.
  std::optional<SdlSubsystem> _subsystem;
  Handle<SDL_Sensor, SDL_SensorClose> _accelerometer;
  Reading _total;
  Reading _gravity;
};
