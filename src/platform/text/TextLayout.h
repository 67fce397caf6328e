#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/Paragraphs.h"
#include "platform/text/TextStyle.h"

/// A text set into a rectangle: its font size, its lines and the place of every character.
class TextLayout {
 public:
  /// How far above the baseline the eye puts the middle of both capitals and Chinese characters, and how far
  /// a line reaches to either side of that; in font sizes.
  static constexpr float kMiddle = 0.37f;
  static constexpr float kReach = 0.6f;

  TextLayout(RichText text, const TextStyle& style);

  /// Does nothing when the text is already set into this rectangle.
  void Arrange(const Rect& rect);

  const std::vector<Paragraphs::Piece>& pieces() const { return _paragraphs.pieces(); }
  const std::vector<Paragraphs::Line>& lines() const { return _lines; }
  /// Where a piece starts, on its baseline.
  Vec2 pen(std::size_t index) const { return _pens[index]; }
  float fontSize() const { return _fontSize; }
  Vec2 size() const { return _size; }
  bool overflows() const { return _overflows; }
  /// Never the same for two arrangements of any texts in one run.
  std::uint64_t arrangement() const { return _arrangement; }

  /// The room that a piece takes on its line.
  Rect Cell(std::size_t index) const;
  /// An upright line before a piece, or after the last one.
  Rect Caret(std::size_t index) const;
  std::optional<std::string> LinkAt(Vec2 point) const;

 private:
  void BreakLines(Vec2 room);
  void PlacePieces(const Rect& rect);
  Rect Span(Vec2 pen, float advance) const;

  TextStyle _style;
  Paragraphs _paragraphs;
  std::vector<std::string> _links;

  std::optional<Rect> _rect;
  float _fontSize = 0;
  std::vector<Paragraphs::Line> _lines;
  /// One more than there are pieces: the last is where the text ends.
  std::vector<Vec2> _pens;
  Vec2 _size{0};
  bool _overflows = false;
  std::uint64_t _arrangement = 0;
};
