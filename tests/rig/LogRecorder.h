#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Log.h"

/// Takes over the log for as long as it lives. Errors also go to standard error.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();

  /// The lines of this level and above, oldest first.
  std::vector<std::string> Lines(Log::Level least = Log::Level::Info) const;
  std::vector<std::string> Errors() const { return Lines(Log::Level::Error); }
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<Log::Level, std::string>> _lines;
  Log::Sink _previous;
};
