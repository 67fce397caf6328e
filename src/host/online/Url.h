#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Building and reading addresses.
namespace Url {

std::string OfFile(const std::filesystem::path& path);
/// Whether an address is a file's or this machine's own.
bool IsLocal(const std::string& url);

}  // namespace Url
