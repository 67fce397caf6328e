#pragma once

#include <fmt/core.h>

#include <exception>

#include "tools/Logger.h"

/// How the pack manager's files report trouble.
namespace PackLog {

template <class... Args>
std::string Line(fmt::format_string<Args...> format, Args&&... args) {
  return "[OnDemandAssetManager] " + fmt::format(format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Sablecrest::Logger::Error(Line(format, std::forward<Args>(args)...));
}

/// Runs a step whose failure must not stop the next. A failure is logged behind `lead`, and gives false.
template <class Step>
bool Attempt(std::string_view lead, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Error("{} {}", lead, error.what());
    return false;
  }
}

}  // namespace PackLog
