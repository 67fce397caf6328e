#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The finite number that the whole of `text` spells, if it does.
std::optional<double> ParseNumber(std::string_view text);

/// The pieces between any of the `separators`, empty ones left out.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace bake
