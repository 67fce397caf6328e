#pragma once

#include <functional>
#include <string_view>

/// The engine log. Any thread may write to it.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Chooses where lines go and returns the sink before it. Without one they go to standard error.
Sink SetSink(Sink sink);

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

}  // namespace Log
