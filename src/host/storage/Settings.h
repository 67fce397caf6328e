#pragma once

#include <filesystem>

#include "platform/base/Json.h"

/// The settings that ship with the game, and the ways to override them.
namespace Settings {

/// Throws `DataError`, naming the file, when it is missing or holds no JSON object.
Json Read(const std::filesystem::path& file);
/// Objects are merged member by member. Throws `DataError` for an override of another kind than its default.
Json Override(Json defaults, const Json& overrides);
/// The shipped file, overridden by the user's where there is one.
Json Load(const std::filesystem::path& shipped, const std::filesystem::path& users);

}  // namespace Settings
