/*
 * Parses numbers, cuts text into views of the caller's buffer, which must outlive the pieces, and
 * substitutes in a copy of its own.
 */
#include "bake/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Reading stops at the first character that does not fit, so "12px" fails the end check; "inf"
  // and "nan" do parse and are turned away here.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Resumes behind the inserted text, so a `to` that contains `from` is not replaced again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace bake
