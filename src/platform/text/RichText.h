#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

/// A text as single characters, each with the look that the tags around it ask for.
struct RichText {
  static constexpr int kNone = -1;
  /// Stands in the place of an inline sprite.
  static constexpr char32_t kSpriteMark = U'\uFFFC';

  struct Character {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
    /// Positions in `links` and `sprites`.
    int link = kNone;
    int sprite = kNone;
  };

  /// Reads <b>, <color=#rrggbb>, <link=id> and <sprite=path>. Anything else in angle brackets is text.
  static RichText Parse(std::string_view markup);
  static RichText Plain(std::string_view text);

  std::vector<Character> characters;
  std::vector<std::string> links;
  std::vector<std::string> sprites;
};
