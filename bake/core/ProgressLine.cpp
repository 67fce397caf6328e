/*
 * Counts finished items under a mutex and prints the state to standard error at limited intervals.
 */
#include "bake/core/ProgressLine.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

namespace bake {

using namespace std::chrono_literals;

constexpr const char* kClearLine = "\r\x1b[K";

ProgressLine::ProgressLine(std::string activity, size_t total)
    : _activity(std::move(activity)), _total(total), _onTerminal(isatty(STDERR_FILENO)) {}

ProgressLine::~ProgressLine() {
  if (_onTerminal) std::fputs(kClearLine, stderr);
}

void ProgressLine::Advance() {
  const std::scoped_lock lock(_mutex);
  ++_done;
  // The clock starts at construction, so a step shorter than the interval shows nothing.
  if (Clock::now() - _lastShown < (_onTerminal ? 100ms : 10s)) return;
  _lastShown = Clock::now();
  const std::string line =
      fmt::format("bake: {} {}/{} ({}%)", _activity, _done, _total, _done * 100 / _total);
  std::fputs((_onTerminal ? kClearLine + line : line + "\n").c_str(), stderr);
}

}  // namespace bake
