#pragma once

#include "platform/device/Fonts.h"

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right)

enum class TextVerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(TextVerticalAlign, Top, Middle, Bottom)

/// What gives way when a text and its rectangle differ: the font size (down to `minFontSize`), or the node's
/// width (one line) or height.
enum class TextFit { Shrink, Width, Height };
ENUM_NAMES(TextFit, Shrink, Width, Height)

/// Everything but the text and its rectangle that decides where the characters go.
struct TextStyle {
  Font font;
  float fontSize = 30;
  float minFontSize = 24;
  /// The distance between lines, in font sizes.
  float lineHeight = 1.35f;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  TextFit fit = TextFit::Shrink;
  bool wrap = true;
};
