#pragma once

#include <string>
#include <vector>

namespace bake {

/// Runs a program from the search path, without a shell, and returns its standard output. Throws when it
/// fails.
std::string RunProgram(const std::vector<std::string>& arguments);

}  // namespace bake
