#pragma once

#include <functional>

/// Runs work away from the main thread.
class Workers {
 public:
  virtual ~Workers() = default;

  virtual void Run(std::function<void()> job) = 0;
  /// Runs `job` every so many seconds of the wall clock, until the run ends.
  virtual void Repeat(double seconds, std::function<void()> job) = 0;
};
