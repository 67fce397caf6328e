#pragma once

#include <time.h>

#include <chrono>
#include <vector>

/// Real time since it was started.
class Stopwatch {
 public:
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Processor time that this thread has used since it was started: unlike real time, none of it is another
/// process's on a busy machine.
class CpuStopwatch {
 public:
  double Seconds() const { return Now() - _start; }

 private:
  static double Now() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  }

  double _start = Now();
};

/// Measurements of one kind, in seconds, and the figures that a report gives of them.
class Samples {
 public:
  void Add(double seconds) { _values.push_back(seconds); }

  std::size_t count() const { return _values.size(); }
  double Total() const;
  /// 0 when there are none.
  double Mean() const { return _values.empty() ? 0 : Total() / static_cast<double>(_values.size()); }
  /// The value that this fraction of them do not exceed; 0 when there are none.
  double Percentile(double fraction) const;
  double Longest() const;

 private:
  std::vector<double> _values;
};
