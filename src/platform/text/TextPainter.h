#pragma once

#include <span>

#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

class Painter;

/// How a text that is already laid out is coloured.
struct TextInk {
  Color color;
  /// Empty, or the tints at the top and the bottom of each line.
  std::span<const Color> gradient;
  float outline = 0;
  Color outlineColor;
  /// The fraction of the characters that shows.
  float revealed = 1;
};

/// Draws one text once. Upright text whose glyphs have the screen's own size lands exactly on its pixels.
class TextPainter {
 public:
  /// The glyphs are rasterised for a node that is shown at `glyphScale` times its size.
  TextPainter(Painter& painter, const TextLayout& layout, const TextInk& ink, float glyphScale);

  void Paint();

 private:
  void PaintGlyph(std::size_t index, int rim, Color color);
  void PaintSprite(std::size_t index);
  void PaintUnderline(std::size_t index);
  Color ColorOf(std::size_t index) const;
  /// The gradient's tint at so many units above the baseline.
  Color TintAt(float height) const;
  Rect ToUnits(const Rect& pixels) const;

  Painter& _painter;
  const TextLayout& _layout;
  const TextInk& _ink;
  GlyphAtlas& _atlas;
  std::size_t _shownCount;
  float _pixelsPerUnit;
  /// How far the text is nudged to put its origin on a corner of the screen's pixels.
  Vec2 _gridOrigin{0};
};
