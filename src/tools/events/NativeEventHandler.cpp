/*
 * Polls the motion sensors in a coroutine and hands the readings to the event manager, speed
 * before rotation, while key presses are passed on as they arrive. Each kind of event reuses one
 * member object, overwritten before it is sent.
 */
#include "tools/events/NativeEventHandler.h"

#include <cmath>

#include "platform/device/Sensors.h"
#include "platform/scene/Scheduler.h"

namespace Sablecrest {
namespace {

Sensors& sensors() { return *app().device().sensors; }

/// Halves go to the even neighbour.
int Round(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void NativeEventHandler::Initialization() {
  if (!HasGyro()) return;
  sensors().EnableGyroscope(updateInterval);
  Run(this, PublishMotion());
}

Routine NativeEventHandler::PublishMotion() {
  for (;;) {
    // The wait comes first, so nothing is published until one interval has passed. The interval is
    // read anew on each round.
    co_await Seconds(updateInterval);
    _sensorChanged.Speed = GetSpeed();
    EventManager::Inst().Call(_sensorChanged);
    _orientationChanged.Rotation = GetOrientation();
    EventManager::Inst().Call(_orientationChanged);
  }
}

void NativeEventHandler::OnKeyDown(std::string keyName) {
  _keyDown.keyName = std::move(keyName);
  EventManager::Inst().Call(_keyDown);
}

bool NativeEventHandler::HasGyro() const { return sensors().HasGyroscope(); }

int NativeEventHandler::GetSpeed() const {
  const auto [x, y, z] = sensors().UserAcceleration();
  return Round(std::hypot(x, y, z) * speedMultiplier);
}

int NativeEventHandler::GetOrientation() const {
  const auto [x, y, z] = sensors().Gravity();
  // Gravity almost wholly along z leaves x and y too small to give a steady angle.
  if (std::abs(z) > 1 - flatLayThreshold) return -1;
  // For x, y of (0, -1) the result is 0, for (1, 0) it is 90 and for (-1, 0) it is 270.
  return Round(180 - std::atan2(x, y) / kRadiansPerDegree);
}

}  // namespace Sablecrest
