#pragma once

#include <cstdint>

/// The run's source of chance. The same seed gives the same draws on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  /// Uniform in [0, count); 0 when `count` is not positive.
  std::int64_t Below(std::int64_t count);
  /// Uniform in [0, count), as a position in a list.
  int Index(std::size_t count) { return static_cast<int>(Below(static_cast<std::int64_t>(count))); }
  /// Uniform in [0, 1).
  float Fraction();

 private:
  std::uint64_t Next();

  std::uint64_t _state;
};
