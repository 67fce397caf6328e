#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/TextStyle.h"
#include "platform/ui/Graphic.h"

class PlacedGlyphs;
class TextLayout;

/// Wrapped rich text: <b>, <color=#rrggbb>, <link=id> and <sprite=path>. With a `key` it shows that key's
/// translation and follows the language. Unlike an image, it takes no touches unless told to.
class Label : public Graphic {
 public:
  Label();
  ~Label() override;

  const std::string& text() const { return _text; }
  /// Shows all of `text`, and forgets the key.
  void SetText(std::string text);
  void SetKey(std::string key);
  /// Shows only this fraction of the characters, each already in its final place.
  void SetRevealed(float fraction) { Change(_revealed, fraction); }
  float revealed() const { return _revealed; }
  /// Whether each line is tinted from the first colour of `gradient` at its top to the second at its bottom.
  void SetGradientOn(bool on) { Change(_gradientOn, on); }

  /// The room that the text takes as it is laid out now.
  Vec2 TextSize();
  /// Whether the text is larger than its rectangle even at the smallest font size.
  bool Overflows();
  /// The id of the link at a world position.
  std::optional<std::string> LinkAt(Vec2 worldPoint);
  /// Where each character lies in the node's own space.
  const TextLayout& Typeset();

  void OnLayout() override;
  void OnPaint(Painter& painter) override;

 protected:
  void OnCreate() override;

 private:
  /// As `Typeset`, into the node's rectangle where it is already known.
  const TextLayout& Typeset(const Rect& rect);
  void Show(std::string text);
  void FollowLanguage();
  /// The scale to rasterise the glyphs for, when the node is shown at `scale`.
  float ChooseGlyphScale(float scale);

  std::string _text;
  std::string _key;
  Typeface _font = Typeface::Sans;
  float _fontSize = 30;
  float _minFontSize = 24;
  /// The distance between lines, in font sizes.
  float _lineHeight = 1.35f;
  TextAlign _align = TextAlign::Center;
  TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
  TextFit _fit = TextFit::Shrink;
  bool _wrap = true;
  /// Off for text from outside, whose angle brackets mean nothing.
  bool _rich = true;
  std::vector<Color> _gradient;
  bool _gradientOn = false;
  /// The width of a rim around the letters, for text over pictures.
  float _outline = 0;
  Color _outlineColor{0.11f, 0.086f, 0.125f, 1};
  float _revealed = 1;
  std::unique_ptr<TextLayout> _layout;
  std::unique_ptr<PlacedGlyphs> _glyphs;
  float _paintedScale = 1;

  FIELDS(Graphic, _text, _key, _font, _fontSize, _minFontSize, _lineHeight, _align, _verticalAlign, _fit,
         _wrap, _rich, _gradient, _gradientOn, _outline, _outlineColor)
};
