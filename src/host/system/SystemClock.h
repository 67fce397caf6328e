/*
 * Asks the operating system afresh at each call and keeps nothing between calls.
 */
#pragma once

#include <chrono>
#include <ctime>

#include "platform/device/Clock.h"

/// The machine's clock and time zone.
class SystemClock final : public Clock {
 public:
  std::int64_t UnixMilliseconds() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }

  int UtcOffsetSeconds() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included: 7200 at UTC+2, negative to the west.
    return static_cast<int>(local.tm_gmtoff);
  }
};
