#pragma once

#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/device/Fonts.h"
#include "platform/text/RichText.h"

/// A rich text, measured and ready to be broken into lines of any width. Distances are in font sizes.
class Paragraphs {
 public:
  static constexpr float kSpriteHeight = 1.15f;
  /// The gap on either side of an inline sprite.
  static constexpr float kSpriteGap = 0.06f;

  enum class Break { Never, Allowed, Forced };

  struct Piece {
    RichText::Character character;
    Font font;
    Ref<Sprite> sprite;
    float advance = 0;
    Break breakAfter = Break::Never;
  };

  /// The pieces from `begin` up to `end`; its width leaves out the spaces that end it.
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    /// Whether it ends inside a word that is too long for any line.
    bool splitsWord = false;
  };

  Paragraphs(const RichText& text, Font font);

  const std::vector<Piece>& pieces() const { return _pieces; }
  std::vector<Line> BreakLines(float width) const;

 private:
  void Measure();
  void FindBreaks();
  Line TakeLine(std::size_t begin, float width) const;

  std::vector<Piece> _pieces;
};
