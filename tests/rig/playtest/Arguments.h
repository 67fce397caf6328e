/*
 * Reads a command's arguments from front to back, each call consuming what it returns. The rest is
 * kept trimmed at both ends, so being empty means that nothing is left. It is only a view: the
 * line must outlive this object.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

/// What is left of a command's line, taken word by word.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : _rest(Trim(line)) {}

  bool empty() const { return _rest.empty(); }

  std::string Word() { return Take(_rest.find_first_of(kBlanks)); }
  /// All that is left, spaces included.
  std::string Rest() { return Take(_rest.size()); }

  double Number() {
    const std::string word = Word();
    const std::optional<double> number = ParseNumber(word);
    if (!number) throw std::invalid_argument(word + " is not a number");
    return *number;
  }

  // Braces guarantee that x is read before y.
  Vec2 Point() { return Vec2{Number(), Number()}; }

  /// Whether exactly two numbers are left.
  bool IsPoint() const {
    // Reads from a copy, so nothing is consumed. For "1 2 3" the second part is "2 3", which is no
    // number.
    Arguments copy = *this;
    return !copy.empty() && ParseNumber(copy.Word()) && !copy.empty() && ParseNumber(copy.Rest());
  }

 private:
  static constexpr std::string_view kBlanks = " \t\r";

  static std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
  }

  static std::optional<double> ParseNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Refuses trailing characters, as in "12a", and also "inf", which parses without an error.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
      return std::nullopt;
    return number;
  }

  // A length past the end, such as npos for the last word, takes everything.
  std::string Take(std::size_t length) {
    if (_rest.empty()) throw std::invalid_argument("an argument is missing");
    std::string taken(_rest.substr(0, length));
    _rest = Trim(_rest.substr(taken.size()));
    return taken;
  }

  std::string_view _rest;
};
