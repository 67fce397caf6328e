#pragma once

#include <cstdint>

#include "platform/base/DateTime.h"

/// The wall clock. Any thread may read it.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual std::int64_t UnixMilliseconds() const = 0;
  virtual int UtcOffsetSeconds() const = 0;

  DateTime Now() const { return {UnixMilliseconds() + std::int64_t{1000} * UtcOffsetSeconds()}; }
};
