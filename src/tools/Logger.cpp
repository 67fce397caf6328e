/*
 * Filters each message by level, hands the finished line to the listeners, then writes it to the
 * platform's log. Level, trace flag and listeners sit in one app-wide State: the two settings are
 * atomic, while a mutex guards the listeners.
 */
#include "tools/Logger.h"

#include <atomic>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/device/NativeBridge.h"
#include "platform/scene/App.h"

namespace Sablecrest {
namespace {

struct State {
  std::atomic<Logger::Level> level = Logger::Level::WARN;
  std::atomic<bool> trace = false;
  // Recursive because Print emits while holding it: a listener that logs or removes itself locks
  // it again on the same thread.
  std::recursive_mutex listenerMutex;
  Signal<Logger::Level, const std::string&> listener;
};

/// "Class#Method", out of a signature such as "void Space::Class::Method(int)".
std::string CallerName(std::string_view signature) {
  std::string_view name = signature.substr(0, signature.find('('));
  // The example is now "void Space::Class::Method", and this leaves "Space::Class::Method". With
  // no space, rfind gives npos, and npos + 1 wraps to 0, so nothing is cut.
  name.remove_prefix(name.rfind(' ') + 1);
  const auto split = name.rfind("::");
  if (split == std::string_view::npos) return fmt::format("#{}", name);
  const std::string_view scope = name.substr(0, split);
  // The scope "Space::Class" shortens to "Class"; a scope without a colon stays whole by the same
  // wrap to 0.
  return fmt::format("{}#{}", scope.substr(scope.rfind(':') + 1), name.substr(split + 2));
}

}  // namespace

Logger::Level Logger::LEVEL() { return app().Static<State>().level; }

void Logger::SetLevel(Level level) {
  app().Static<State>().level = level;
  app().device().bridge->setLevel(static_cast<int>(level));
}

void Logger::SetTrace(bool trace) { app().Static<State>().trace = trace; }

void Logger::AddListener(Owner owner, LogListener listener) {
  auto& state = app().Static<State>();
  const std::lock_guard lock(state.listenerMutex);
  state.listener.Connect(std::move(owner), std::move(listener));
}

void Logger::RemoveListener(const Owner& owner) {
  auto& state = app().Static<State>();
  const std::lock_guard lock(state.listenerMutex);
  state.listener.Disconnect(owner);
}

void Logger::Print(Level level, const Opening& message) {
  auto& state = app().Static<State>();
  // At the default WARN (5), DEBUG (3) and INFO (4) stop here, so listeners don't hear them
  // either.
  if (level < state.level) return;
  const std::string line =
      state.trace ? fmt::format("[{}] [{}]", CallerName(message.caller.function_name()), message.text)
                  : message.text;
  {
    const std::lock_guard lock(state.listenerMutex);
    state.listener.Emit(level, line);
  }
  switch (level) {
    case Level::DEBUG:
      // Shares the platform's info level with INFO, so the grey tag tells them apart. Listeners
      // got the line without it.
      return Log::Info("<color=#888888>" + line + "</color>");
    case Level::INFO:
      return Log::Info(line);
    case Level::WARN:
      return Log::Warning(line);
    case Level::ERROR:
      return Log::Error(line);
  }
}

}  // namespace Sablecrest
