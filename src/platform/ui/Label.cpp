/*
 * Shows given or translated text, laid out when first needed. Typeset builds the layout, which is
 * dropped when the text or the language changes, while the placed glyphs are handed from one paint
 * to the next. A label with a key is translated again whenever the language changes.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Localization.h"
#include "platform/scene/App.h"
#include "platform/text/TextPainter.h"
#include "platform/ui/Painter.h"

REGISTER_TYPE(Label);

namespace {

Script ScriptOf(std::string_view language) {
  if (language == Language::kChineseTraditional) return Script::Traditional;
  return language == Language::kChineseSimplified ? Script::Simplified : Script::Latin;
}

}  // namespace

Label::Label() { raycastTarget = false; }

Label::~Label() = default;

void Label::OnCreate() {
  app().localization().onLanguageChanged.Connect(this, [this] { FollowLanguage(); });
  FollowLanguage();
}

void Label::SetText(std::string text) {
  _key.clear();
  SetRevealed(1);
  Show(std::move(text));
}

void Label::SetKey(std::string key) {
  SetText(key.empty() ? "" : app().localization().Translate(key));
  // Stored last, because SetText clears the key.
  _key = std::move(key);
}

void Label::Show(std::string text) {
  if (text != _text) _layout.reset();
  Change(_text, std::move(text));
}

void Label::FollowLanguage() {
  if (!_key.empty()) Show(app().localization().Translate(_key));
  // Dropped even if the text is the same, since the font's script depends on the language.
  _layout.reset();
  Invalidate();
}

const TextLayout& Label::Typeset() { return Typeset(node().rect()); }

const TextLayout& Label::Typeset(const Rect& rect) {
  if (!_layout) {
    const Font font{_font, ScriptOf(app().localization().language())};
    _layout = std::make_unique<TextLayout>(
        _rich ? RichText::Parse(_text) : RichText::Plain(_text),
        TextStyle{font, _fontSize, _minFontSize, _lineHeight, _align, _verticalAlign, _fit, _wrap});
  }
  // Arranging is repeated on each call because the rectangle may differ. The returned reference
  // holds only until the layout is next dropped.
  _layout->Arrange(rect);
  return *_layout;
}

Vec2 Label::TextSize() { return Typeset().size(); }

bool Label::Overflows() { return Typeset().overflows(); }

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) {
  return Typeset().LinkAt(node().WorldToLocal(worldPoint));
}

void Label::OnLayout() {
  if (_fit == TextFit::Shrink) return;
  const int axis = _fit == TextFit::Width ? 0 : 1;
  Vec2 size = node().size();
  const float wanted = TextSize()[axis];
  // Tiny differences are let be, so that rounding does not resize the node over and over.
  if (std::abs(size[axis] - wanted) < 0.01f) return;
  size[axis] = wanted;
  node().SetSize(size);
}

void Label::OnPaint(Painter& painter) {
  const float scale = std::max(Length(painter.toWorld().x), Length(painter.toWorld().y));
  if (_text.empty() || color().a <= 0 || scale <= 0) return;
  TextInk ink{color(), {}, _outline, _outlineColor, _revealed};
  if (_gradientOn) ink.gradient = _gradient;
  if (!_glyphs) _glyphs = std::make_unique<PlacedGlyphs>();
  TextPainter(painter, Typeset(painter.rect()), ink, ChooseGlyphScale(scale)).Paint(*_glyphs);
}

float Label::ChooseGlyphScale(float scale) {
  // A scale that is the same in two paints running is used exactly.
  if (std::abs(scale - std::exchange(_paintedScale, scale)) < 1e-5f) return scale;
  // A scale on the move stretches glyphs of a few sizes. One more picture follows, in case it rests here.
  Invalidate();
  // A moving scale of 3 has a binary logarithm of about 1.58, which rounds to 2 and gives 4; 0.3
  // would give 0.25 and is raised to 1.
  return std::max(1.0f, std::exp2(std::round(std::log2(scale))));
}
