#pragma once

#include <filesystem>
#include <string_view>

/// File operations that never throw.
namespace Disk {

/// Makes the folders on the way. Gives false when it fails.
[[nodiscard]] bool Write(const std::filesystem::path& path, std::string_view bytes);
bool IsFile(const std::filesystem::path& path);
/// 0 when there is no such file.
std::uintmax_t Size(const std::filesystem::path& path);
/// As far as it can be done.
void Remove(const std::filesystem::path& path);

}  // namespace Disk
