#include "host/sdl/SdlSensors.h"

#include <cmath>

namespace {

/// Gravity is what stays of the readings over time; this much of each new one goes into it.
constexpr float kGravityShare = 0.1f;

std::optional<int> FindSensor(SDL_SensorType type) {
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == type) return index;
  }
  return std::nullopt;
}

}  // namespace

bool SdlSensors::HasGyroscope() const {
  const SdlSubsystem sensors(SDL_INIT_SENSOR);
  return FindSensor(SDL_SENSOR_GYRO) && FindSensor(SDL_SENSOR_ACCEL);
}

// SDL picks the rate of the readings itself.
void SdlSensors::EnableGyroscope(float) {
  if (_accelerometer || !HasGyroscope()) return;
  _subsystem.emplace(SDL_INIT_SENSOR);
  if (const auto index = FindSensor(SDL_SENSOR_ACCEL)) _accelerometer.reset(SDL_SensorOpen(*index));
}

Sensors::Reading SdlSensors::UserAcceleration() const {
  return {_total.x - _gravity.x, _total.y - _gravity.y, _total.z - _gravity.z};
}

void SdlSensors::OnEvent(const SDL_SensorEvent& event) {
  // An accelerometer feels the hand that holds it up, which is gravity turned round.
  const auto pull = [&](int axis) { return -event.data[axis] / SDL_STANDARD_GRAVITY; };
  const bool isFirst = _gravity.x == 0 && _gravity.y == 0 && _gravity.z == 0;
  const float share = isFirst ? 1 : kGravityShare;
  _total = {pull(0), pull(1), pull(2)};
  _gravity = {std::lerp(_gravity.x, _total.x, share), std::lerp(_gravity.y, _total.y, share),
              std::lerp(_gravity.z, _total.z, share)};
}
