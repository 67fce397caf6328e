#pragma once

#include <string_view>

/// The log that prints only in test mode.
namespace LogUtils {

bool isLog();
void Log(std::string_view msg);
void LogError(std::string_view msg);

}  // namespace LogUtils
