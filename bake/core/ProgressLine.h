#pragma once

#include <chrono>
#include <mutex>
#include <string>

namespace bake {

/// Shows how far a long step has come: redrawn in place on a terminal, an occasional line in a log.
class ProgressLine {
 public:
  ProgressLine(std::string activity, size_t total);
  ~ProgressLine();

  /// One more is done. Thread-safe.
  void Advance();

 private:
  using Clock = std::chrono::steady_clock;

  const std::string _activity;
  const size_t _total;
  const bool _onTerminal;
  std::mutex _mutex;
  size_t _done = 0;
  Clock::time_point _lastShown = Clock::now();
};

}  // namespace bake
