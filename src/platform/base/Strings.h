#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text.
namespace Strings {

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string text, std::string_view from, std::string_view to);
/// Lower-cases ASCII letters only.
std::string ToLower(std::string_view text);
/// Percent-encodes everything that could mean something in an address, except "/".
std::string EscapeUrl(std::string_view text);
/// None unless the whole text is one decimal number that fits.
std::optional<long long> ParseInteger(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view characters);
int Utf16Length(std::string_view utf8);

}  // namespace Strings
