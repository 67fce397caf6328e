#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string>

#include "platform/base/Ref.h"

namespace Sablecrest {

#ifdef __cpp_lib_source_location
using SourceLocation = std::source_location;
#else
/// Where a call was written, for a compiler whose library lacks std::source_location (clang before 15 with
/// libstdc++). It keeps the one part the log reads.
struct SourceLocation {
  static constexpr SourceLocation current(const char* function = __builtin_FUNCTION()) { return {function}; }
  constexpr const char* function_name() const { return function; }
  const char* function = "";
};
#endif

/// The levelled log of the library and the online services. Any thread may write to it.
/// A message is its arguments' texts joined with commas.
class Logger {
 public:
  enum class Level { DEBUG = 3, INFO = 4, WARN = 5, ERROR = 6 };

  /// A message's first argument, which also notes who wrote it.
  struct Opening {
    template <class T>
    Opening(const T& value, SourceLocation where = SourceLocation::current())
        : text(fmt::format("{}", value)), caller(where) {}

    std::string text;
    SourceLocation caller;
  };

  static void Debug(Opening first, const auto&... rest) { Print(Level::DEBUG, Join(first, rest...)); }
  static void Info(Opening first, const auto&... rest) { Print(Level::INFO, Join(first, rest...)); }
  static void Warn(Opening first, const auto&... rest) { Print(Level::WARN, Join(first, rest...)); }
  static void Error(Opening first, const auto&... rest) { Print(Level::ERROR, Join(first, rest...)); }

  /// The lowest level that is printed.
  static Level LEVEL();
  static void SetLevel(Level level);
  /// Whether each message names the class and method that wrote it.
  static void SetTrace(bool trace);

  using LogListener = std::function<void(Level, const std::string&)>;
  static void AddListener(Owner owner, LogListener listener);
  static void RemoveListener(const Owner& owner);

 private:
  static const Opening& Join(Opening& message, const auto&... rest) {
    ((message.text += fmt::format(",{}", rest)), ...);
    return message;
  }
  static void Print(Level level, const Opening& message);
};

using LogListener = Logger::LogListener;

}  // namespace Sablecrest
