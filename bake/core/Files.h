#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// Nothing when the file cannot be opened.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);
/// Throws when the file cannot be opened.
std::string ReadFile(const std::filesystem::path& path);

/// Creates the folders above `path`, and replaces the file in one step: no reader ever sees half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// Leaves a file that already holds `bytes` untouched.
void WriteFileIfChanged(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bake
