/*
 * Draws an arranged text: glyph quads from the atlas first, then inline sprites and link
 * underlines. Paint reuses the placements in the caller's PlacedGlyphs as long as they still
 * match, and otherwise has Place fetch them anew. Placements are kept in pixels, without colour;
 * ToUnits and the colour methods finish them while drawing, so a fade, a reveal or a moved node
 * needs no new placing.
 */
#include "platform/text/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.h"
#include "platform/scene/App.h"
#include "platform/ui/Painter.h"

namespace {

constexpr int kSubpixels = GlyphAtlas::kSubpixels;
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
/// Characters from here on are square, and evenly spaced on whole pixels too.
constexpr char32_t kFirstIdeograph = 0x2E80;
// In font sizes.
constexpr float kUnderlineDrop = 0.16f;
constexpr float kUnderlineWidth = 0.055f;

int Round(float value) { return static_cast<int>(std::lround(value)); }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// The point of a node's own space, next to its origin, that lies on a corner of the screen's pixels.
Vec2 NearestPixelCorner(const Affine& toWorld) {
  const auto toLocal = toWorld.Inverse();
  // A transform that cannot be inverted has no matching local point, so no correction is made.
  if (!toLocal) return Vec2(0);
  const Screen& screen = *app().device().screen;
  const Vec2 topLeft = screen.CanvasSize() * Vec2(-0.5f, 0.5f);
  const Vec2 pixel = (toWorld.origin - topLeft) * screen.PixelsPerUnit();
  // The way from the origin to the nearest corner: an origin at pixel 10.3 has to move by -0.3
  // pixels, which is -0.15 units at 2 pixels per unit.
  return toLocal->Vector((Vec2(Round(pixel.x), Round(pixel.y)) - pixel) / screen.PixelsPerUnit());
}

}  // namespace

// The shown count is rounded, so half of 9 pieces shows 5. The scale is capped to keep glyphs
// within the atlas's largest size: at font size 200 it is at most 256 / 200 = 1.28.
TextPainter::TextPainter(Painter& painter, const TextLayout& layout, const TextInk& ink, float glyphScale)
    : _painter(painter),
      _layout(layout),
      _ink(ink),
      _atlas(app().Static<GlyphAtlas>()),
      _shownCount(Round(std::clamp(ink.revealed, 0.0f, 1.0f) * layout.pieces().size())),
      _pixelsPerUnit(std::min(app().device().screen->PixelsPerUnit() * glyphScale,
                              GlyphAtlas::kLargestPixelSize / layout.fontSize())),
      _gridOrigin(NearestPixelCorner(painter.toWorld())) {}

void TextPainter::Paint(PlacedGlyphs& glyphs) {
  const auto& pieces = _layout.pieces();
  const int rim = std::max(0, Round(_ink.outline * _pixelsPerUnit * kSubpixels));
  // These four values decide which pictures are used and where they lie. A change in any of them
  // makes the stored placements stale.
  if (glyphs._arrangement != _layout.arrangement() || glyphs._pixelsPerUnit != _pixelsPerUnit ||
      glyphs._rim != rim || glyphs._atlasGeneration != _atlas.generation()) {
    Place(glyphs, rim);
  } else {
    // Reused placements do not go through Get, so their pages would look idle and could be emptied
    // while still being drawn.
    for (const Texture* page : glyphs._pages) _atlas.Touch(page);
  }

  // The rim takes on the text's alpha, so that both fade together.
  const Color rimColor = Multiply(_ink.outlineColor, {1, 1, 1, _ink.color.a});
  for (const PlacedGlyphs::Placed& placed : glyphs._placed) {
    if (placed.index < _shownCount) PaintGlyph(placed, placed.rim ? rimColor : ColorOf(placed.index));
  }
  for (std::size_t i = 0; i < _shownCount; ++i) {
    if (pieces[i].sprite) PaintSprite(i);
    if (pieces[i].character.link != RichText::kNone) PaintUnderline(i);
  }
}

void TextPainter::Place(PlacedGlyphs& glyphs, int rim) {
  glyphs._placed.clear();
  glyphs._pages.clear();
  // Rims go first, or each would cut into the letter before it.
  if (rim > 0) {
    for (std::size_t i = 0; i < _layout.pieces().size(); ++i) PlaceGlyph(glyphs, i, rim);
  }
  for (std::size_t i = 0; i < _layout.pieces().size(); ++i) PlaceGlyph(glyphs, i, 0);
  glyphs._arrangement = _layout.arrangement();
  glyphs._pixelsPerUnit = _pixelsPerUnit;
  glyphs._rim = rim;
  // Read last, as placing may have emptied a page.
  glyphs._atlasGeneration = _atlas.generation();
}

void TextPainter::PlaceGlyph(PlacedGlyphs& glyphs, std::size_t index, int rim) {
  const Paragraphs::Piece& piece = _layout.pieces()[index];
  const char32_t code = piece.character.code;
  // Skips spaces, line breaks and other control characters; sprites are drawn by PaintSprite.
  if (code <= U' ' || code == RichText::kSpriteMark) return;

  const Vec2 exact = _layout.pen(index) * _pixelsPerUnit;
  // Characters below kFirstIdeograph keep their subpixel position for even spacing. The others
  // snap to whole pixels, so their phase is 0 and one picture serves all positions.
  const int fineX = code < kFirstIdeograph ? Round(exact.x * kSubpixels) : Round(exact.x) * kSubpixels;
  // C++ remainders keep the sign, so a second step makes the phase positive left of the origin.
  // With 4 subpixels, -3 would give phase 1 in whole pixel -1.
  const int phase = (fineX % kSubpixels + kSubpixels) % kSubpixels;
  const int size = std::max(1, Round(_layout.fontSize() * _pixelsPerUnit * kSubpixels));
  // Hidden characters are fetched too, so that typing a text out changes the atlas once and not every frame.
  const GlyphAtlas::Glyph glyph =
      _atlas.Get({code, piece.font.typeface, piece.font.script, size, rim, phase});
  if (!glyph.texture) return;

  // Taking the phase off leaves an exact multiple, so the integer division loses nothing.
  const Vec2 pen((fineX - phase) / kSubpixels, Round(exact.y));
  glyphs._placed.push_back(
      {glyph.texture, {pen + glyph.box.min, pen + glyph.box.max}, glyph.uv, index, rim > 0});
  if (std::ranges::find(glyphs._pages, glyph.texture) == glyphs._pages.end())
    glyphs._pages.push_back(glyph.texture);
}

void TextPainter::PaintGlyph(const PlacedGlyphs::Placed& placed, Color color) {
  Painter::Quad quad = Painter::MakeQuad(ToUnits(placed.pixels), placed.uv, color);
  // Rims stay in one colour. Letters are tinted corner by corner, by height above their own
  // baseline, so each line runs through the whole gradient.
  if (!placed.rim && _ink.gradient.size() >= 2) {
    for (auto& corner : quad)
      corner.color = Multiply(color, TintAt(corner.position.y - _layout.pen(placed.index).y));
  }
  _painter.Draw(placed.texture, quad);
}

void TextPainter::PaintSprite(std::size_t index) {
  const Rect cell = _layout.Cell(index);
  // The advance includes a gap on either side, which is taken off again here. Halving the font
  // size gives half extents around the cell's centre.
  const Vec2 half =
      Vec2(_layout.pieces()[index].advance - 2 * Paragraphs::kSpriteGap, Paragraphs::kSpriteHeight) *
      (_layout.fontSize() / 2);
  _painter.Draw(&_layout.pieces()[index].sprite->texture(),
                Painter::MakeQuad({cell.center() - half, cell.center() + half}, kWholeTexture,
                                  {1, 1, 1, _ink.color.a}));
}

void TextPainter::PaintUnderline(std::size_t index) {
  const float fontPixels = _layout.fontSize() * _pixelsPerUnit;
  const Vec2 pen = _layout.pen(index) * _pixelsPerUnit;
  // Baseline and drop are rounded separately, so the distance to the letters is the same on every
  // line. At 40 font pixels the line starts 6 below the baseline and is 2 thick; at 8 its
  // thickness rounds to 0 and is raised to 1.
  const int top = Round(pen.y) - Round(kUnderlineDrop * fontPixels);
  // The sides are not rounded, so the segments of neighbouring pieces meet exactly.
  const Rect line{{pen.x, top - std::max(1, Round(kUnderlineWidth * fontPixels))},
                  {pen.x + _layout.pieces()[index].advance * fontPixels, top}};
  _painter.Draw(nullptr, Painter::MakeQuad(ToUnits(line), kWholeTexture, ColorOf(index)));
}

Color TextPainter::ColorOf(std::size_t index) const {
  const auto& own = _layout.pieces()[index].character.color;
  // A colour from a tag replaces the ink's colour but still fades with its alpha.
  return own ? Multiply(*own, {1, 1, 1, _ink.color.a}) : _ink.color;
}

Color TextPainter::TintAt(float height) const {
  // Runs over one font size around the line's middle: 0 at 0.87 font sizes above the baseline and
  // 1 at 0.13 below it.
  const float down = std::clamp(0.5f + TextLayout::kMiddle - height / _layout.fontSize(), 0.0f, 1.0f);
  const Color top = _ink.gradient[0], bottom = _ink.gradient[1];
  return {std::lerp(top.r, bottom.r, down), std::lerp(top.g, bottom.g, down),
          std::lerp(top.b, bottom.b, down), std::lerp(top.a, bottom.a, down)};
}

Rect TextPainter::ToUnits(const Rect& pixels) const {
  // The grid origin is added here and not stored, so the pixels land on the screen's grid even
  // after the node has moved by a fraction.
  return {pixels.min / _pixelsPerUnit + _gridOrigin, pixels.max / _pixelsPerUnit + _gridOrigin};
}
