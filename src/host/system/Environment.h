#pragma once

#include <filesystem>
#include <string>

/// What the process was started with, and where its files are.
namespace Environment {

/// Empty when it is not set.
std::string Variable(const char* name);

/// The executable's folder.
std::filesystem::path InstallFolder();
/// The game's own folders under the user's XDG folders.
std::filesystem::path DataFolder();
std::filesystem::path ConfigFolder();

}  // namespace Environment
