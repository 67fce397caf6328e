#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/EnumNames.h"

enum class Typeface { Sans, SansBold, Serif };
ENUM_NAMES(Typeface, Sans, SansBold, Serif)

/// Whose conventions a text follows: they decide the shapes of Chinese characters and the width of quotes.
enum class Script { Latin, Simplified, Traditional };

struct Font {
  Typeface typeface = Typeface::Sans;
  Script script = Script::Latin;

  bool operator==(const Font&) const = default;
};

/// How much of each pixel a character covers, top row first.
struct GlyphMask {
  int width = 0;
  int height = 0;
  /// The top-left corner, in pixels right of and above the pen.
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

/// Measures and draws single characters. Distances are in font sizes.
class Fonts {
 public:
  /// Sizes and horizontal positions are drawn to this fraction of a pixel.
  static constexpr int kSubpixels = 3;

  virtual ~Fonts() = default;

  virtual float Advance(Font font, char32_t character) = 0;
  /// What to add to the advance of `left` when `right` follows it.
  virtual float Kerning(Font font, char32_t left, char32_t right) = 0;
  /// The character at a `size` in subpixels, its pen `phase` subpixels right of a pixel's corner. With a
  /// `rim`, the band that many subpixels to either side of the character's edge.
  virtual GlyphMask Rasterize(Font font, char32_t character, int size, int rim, int phase) = 0;
};
