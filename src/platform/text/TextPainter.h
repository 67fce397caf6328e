#pragma once

#include <cstdint>
#include <span>
#include <vector>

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

/// Where a text's glyphs lie in the atlas and on the screen's pixels, kept by whoever paints that text from
/// one frame to the next, while the text, its size on the screen and the atlas's pages stay as they were.
class PlacedGlyphs {
 private:
  friend class TextPainter;

  struct Placed {
    const Texture* texture;
    /// From the text's origin, in the screen's pixels.
    Rect pixels;
    Rect uv;
    std::size_t index;
    bool rim;
  };

  std::uint64_t _arrangement = 0;
  float _pixelsPerUnit = 0;
  int _rim = 0;
  int _atlasGeneration = -1;
  std::vector<Placed> _placed;
  std::vector<const Texture*> _pages;
};

/// Draws one text once. Upright text whose glyphs have the screen's own size lands exactly on its pixels.
class TextPainter {
 public:
  /// The glyphs are rasterised for a node that is shown at `glyphScale` times its size.
  TextPainter(Painter& painter, const TextLayout& layout, const TextInk& ink, float glyphScale);

  /// Uses what `glyphs` holds where it still holds, and keeps there what it finds.
  void Paint(PlacedGlyphs& glyphs);

 private:
  void Place(PlacedGlyphs& glyphs, int rim);
  void PlaceGlyph(PlacedGlyphs& glyphs, std::size_t index, int rim);
  void PaintGlyph(const PlacedGlyphs::Placed& placed, Color color);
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
