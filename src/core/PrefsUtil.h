#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DateTime.h"

/// The encodings that the store lacks. Every write here is saved.
namespace PrefsUtil {

void SetInt(std::string_view key, int value);

/// Entries must not contain a comma.
void SetStringList(std::string_view key, const std::vector<std::string>& list);
std::vector<std::string> GetStringList(std::string_view key);
bool HasStringListValue(std::string_view key, std::string_view value);
/// Writes nothing when the value is already there.
void AddStringListValue(std::string_view key, std::string value);
void RemoveStringListValue(std::string_view key, std::string_view value);

std::int64_t GetLong(std::string_view key, std::int64_t defValue);
void SetLong(std::string_view key, std::int64_t value);

/// A text that is no moment reads as the earliest one, which has always passed.
std::optional<DateTime> GetMoment(std::string_view key);
void SetMoment(std::string_view key, std::optional<DateTime> moment);

}  // namespace PrefsUtil
