#include "platform/base/Log.h"

#include <fmt/core.h>

#include <mutex>
#include <utility>

namespace Log {
namespace {

// The log belongs to the process rather than to a run: the host writes to it before and after one.
std::mutex mutex;
Sink currentSink;

void Write(Level level, std::string_view line) {
  const std::lock_guard lock(mutex);
  if (currentSink) return currentSink(level, line);
  fmt::print(stderr, "{}\n", line);
}

}  // namespace

Sink SetSink(Sink sink) {
  const std::lock_guard lock(mutex);
  return std::exchange(currentSink, std::move(sink));
}

void Info(std::string_view line) { Write(Level::Info, line); }
void Warning(std::string_view line) { Write(Level::Warning, line); }
void Error(std::string_view line) { Write(Level::Error, line); }

}  // namespace Log
