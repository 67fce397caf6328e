/*
 * Fits a text into a rectangle and works out where each piece stands. Arrange breaks the lines,
 * repeats that at smaller font sizes if the style asks for it, and then places the pens. Cell,
 * Caret and LinkAt read those pens, so Arrange has to come first.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kShrinkStep = 1;
/// How far a text may stick out of its rectangle and still count as fitting, in units.
constexpr float kSlack = 0.5f;
/// How far beside a link a finger may land, in font sizes.
constexpr float kLinkMargin = 0.3f;

/// The share of the spare room that comes before the text.
template <class Align>
float ShareBefore(Align align) {
  // Goes by the enumerator's number: 0 puts no spare room before the text, 1 half of it and 2 all
  // of it.
  return static_cast<float>(align) / 2;
}

}  // namespace

TextLayout::TextLayout(RichText text, const TextStyle& style)
    : _style(style), _paragraphs(text, style.font), _links(std::move(text.links)) {}

void TextLayout::Arrange(const Rect& rect) {
  if (_rect == rect) return;
  _rect = rect;

  _fontSize = _style.fontSize;
  BreakLines(rect.size());
  const float smallest = std::max(_style.minFontSize, kShrinkStep);
  while (_overflows && _style.fit == TextFit::Shrink && _fontSize > smallest) {
    // The last step is cut short to land on the smallest size: from 20.5 with a minimum of 18 it
    // tries 19.5, 18.5 and 18.
    _fontSize = std::max(_fontSize - kShrinkStep, smallest);
    BreakLines(rect.size());
  }
  PlacePieces(rect);
  static std::uint64_t arrangements = 0;
  // Shared by all layouts and counted from 1, so 0 means not arranged yet.
  _arrangement = ++arrangements;
}

void TextLayout::BreakLines(Vec2 room) {
  const bool wraps = _style.wrap && _style.fit != TextFit::Width;
  // Paragraphs measures in font sizes, so 200 units at size 20 are a width of 10. An infinite
  // width leaves just the forced breaks.
  _lines = _paragraphs.BreakLines(wraps ? room.x / _fontSize : std::numeric_limits<float>::infinity());

  _size = Vec2(0);
  for (const Paragraphs::Line& line : _lines) _size.x = std::max(_size.x, line.width * _fontSize);
  // From the middle of the first line to that of the last, plus a reach at both ends. Three lines
  // at size 20 with line height 1.4 take (2 * 1.4 + 1.2) * 20 = 80.
  if (!_lines.empty()) _size.y = ((_lines.size() - 1) * _style.lineHeight + 2 * kReach) * _fontSize;

  _overflows = std::ranges::any_of(_lines, &Paragraphs::Line::splitsWord) ||
               (_style.fit != TextFit::Width && _size.x > room.x + kSlack) ||
               (_style.fit != TextFit::Height && _size.y > room.y + kSlack);
}

void TextLayout::PlacePieces(const Rect& rect) {
  const auto lineStart = [&](float width) {
    return rect.min.x + (rect.size().x - width * _fontSize) * ShareBefore(_style.align);
  };
  // An empty text has no height of its own but still needs a line's worth, for the caret to stand
  // in.
  const float height = std::max(_size.y, 2 * kReach * _fontSize);
  const float top = rect.max.y - (rect.size().y - height) * ShareBefore(_style.verticalAlign);

  _pens.clear();
  Vec2 pen(lineStart(0), top - (kReach + kMiddle) * _fontSize);
  for (const Paragraphs::Line& line : _lines) {
    if (line.begin > 0) pen.y -= _style.lineHeight * _fontSize;
    pen.x = lineStart(line.width);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      _pens.push_back(pen);
      pen.x += pieces()[i].advance * _fontSize;
    }
  }
  // Lines follow one another without gaps, so pens and pieces share their indices, and this extra
  // pen marks the end.
  _pens.push_back(pen);
}

Rect TextLayout::Span(Vec2 pen, float advance) const {
  return {pen + Vec2(0, kMiddle - kReach) * _fontSize, pen + Vec2(advance, kMiddle + kReach) * _fontSize};
}

Rect TextLayout::Cell(std::size_t index) const { return Span(_pens[index], pieces()[index].advance); }

Rect TextLayout::Caret(std::size_t index) const { return Span(_pens[std::min(index, pieces().size())], 0); }

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  // Exact hits are tried on all pieces before the margin counts, so a link under the point wins
  // over a neighbour that merely reaches it.
  for (const float margin : {0.0f, kLinkMargin * _fontSize}) {
    for (std::size_t i = 0; i < pieces().size(); ++i) {
      const int link = pieces()[i].character.link;
      if (link != RichText::kNone && Cell(i).Grown({margin, margin, margin, margin}).Contains(point)) {
        return _links[link];
      }
    }
  }
  return std::nullopt;
}
