/*
 * Puts a sink in the log that stores each line under a lock, and gives the former sink back at the
 * end.
 */
#include "rig/LogRecorder.h"

#include <fmt/core.h>

LogRecorder::LogRecorder()
    : _previous(Log::SetSink([this](Log::Level level, std::string_view line) {
        const std::lock_guard lock(_mutex);
        _lines.emplace_back(level, line);
        if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", line);
      })) {}

// Recorders that overlap must end in reverse order, or an older sink comes back too early.
LogRecorder::~LogRecorder() { Log::SetSink(std::move(_previous)); }

std::vector<std::string> LogRecorder::Lines(Log::Level least) const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> lines;
  for (const auto& [level, line] : _lines) {
    if (level >= least) lines.push_back(line);
  }
  return lines;
}

void LogRecorder::Clear() {
  const std::lock_guard lock(_mutex);
  _lines.clear();
}
