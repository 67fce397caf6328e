#pragma once

#include <filesystem>
#include <string>

#include "bake/Project.h"

namespace bake {

/// Checks one case, finished or not, and draws its rooms, levels, portraits and pictures into `folder`.
void PreviewCase(Project& project, const std::string& name, const std::filesystem::path& folder);

}  // namespace bake
