#pragma once

#include <chrono>
#include <cstddef>

/// Gives what the allocator keeps of freed memory back to the system, from time to time.
///
/// The heap grows by small blocks that live long (under a software renderer, a picture's texture and a
/// compiled shader) between others that are soon freed (what compiling a shader needs), and the allocator
/// gives back by itself only what is free at the heap's top. The holes between would stay in memory for the
/// run, a little more with each case played.
class FreedMemory {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr Clock::duration kPeriod = std::chrono::seconds(1);
  static constexpr std::size_t kWorth = std::size_t(8) << 20;

  /// Looks once a `period` at first, and gives back when the heaps hold at least `worth` bytes free. While
  /// that brings little back, it looks less and less often.
  explicit FreedMemory(Clock::duration period = kPeriod, std::size_t worth = kWorth)
      : _shortest(period), _period(period), _worth(worth) {}

  /// Call it after each frame that is shown. Whether it gave memory back.
  bool GiveBack(Clock::time_point now = Clock::now());

 private:
  static constexpr int kMostBackOff = 16;

  Clock::duration _shortest, _period;
  std::size_t _worth;
  Clock::time_point _next{};
};
