#pragma once

/// The motion sensors, where the device has any.
class Sensors {
 public:
  /// In units of the earth's gravity; z points out of the screen.
  struct Reading {
    float x = 0, y = 0, z = 0;
  };

  virtual ~Sensors() = default;

  virtual bool HasGyroscope() const = 0;
  virtual void EnableGyroscope(float updateInterval) = 0;
  virtual Reading UserAcceleration() const = 0;
  virtual Reading Gravity() const = 0;
};
