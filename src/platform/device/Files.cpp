/*
 * Judges a path by its text alone, name by name.
 */
#include "platform/device/Files.h"

#include <algorithm>

#include "platform/base/Strings.h"

bool IsContainedPath(std::string_view path) {
  // The explicit length keeps the NUL byte in the set.
  if (path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  return std::ranges::none_of(Strings::Split(path, '/'), [](const std::string& name) {
    return name.empty() || name == "." || name == "..";
  });
}
