#pragma once

#include <string_view>

/// The house-ad kit's own log.
namespace Sablecrest::InternalAd::InternalLogUtils {

inline constexpr std::string_view TAG = "[InternalAd]";

/// True when a run begins.
bool& isLog();
void Log(std::string_view message);
void LogError(std::string_view message);

}  // namespace Sablecrest::InternalAd::InternalLogUtils
