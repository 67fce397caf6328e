#include "platform/text/Paragraphs.h"

#include <linebreak.h>

#include <optional>

#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/scene/App.h"

namespace {

constexpr float kTolerance = 1e-3f;

bool IsBlank(char32_t code) { return code == U' ' || code == U'\n'; }

Ref<Sprite> LoadSprite(const std::string& path) {
  Ref<Sprite> sprite = app().assets().Load<Sprite>(path);
  if (!sprite) Log::Error("[Label] There is no sprite " + path);
  return sprite;
}

/// What libunibreak is to take a character for. A sprite breaks like a letter, so that it stays with the
/// number beside it. The library takes U+FFFF, which is no character, for the end of the text, and stops on
/// an assertion at a regional indicator, one half of a flag: those halves break like letters too, which keeps
/// a flag whole.
char32_t BreaksLike(char32_t code) {
  if (code == RichText::kSpriteMark || (code >= U'\U0001F1E6' && code <= U'\U0001F1FF')) return U'x';
  return code == U'\uFFFF' ? U'\uFFFD' : code;
}

}  // namespace

Paragraphs::Paragraphs(const RichText& text, Font font) {
  for (const RichText::Character& character : text.characters) {
    Piece piece{character, font};
    if (character.bold && font.typeface == Typeface::Sans) piece.font.typeface = Typeface::SansBold;
    if (character.sprite != RichText::kNone) piece.sprite = LoadSprite(text.sprites[character.sprite]);

    // The fonts' own ellipsis floats at mid-height, as Chinese wants it.
    const bool asDots = character.code == U'…' && font.script == Script::Latin;
    if (asDots) piece.character.code = U'.';
    _pieces.insert(_pieces.end(), asDots ? 3 : 1, piece);
  }
  Measure();
  FindBreaks();
}

void Paragraphs::Measure() {
  Fonts& fonts = *app().device().fonts;
  for (std::size_t i = 0; i < _pieces.size(); ++i) {
    Piece& piece = _pieces[i];
    const char32_t code = piece.character.code;
    if (piece.sprite) {
      piece.advance = kSpriteHeight * piece.sprite->size().x / piece.sprite->size().y + 2 * kSpriteGap;
    } else if (code != U'\n' && code != RichText::kSpriteMark) {
      piece.advance = fonts.Advance(piece.font, code);
      if (i + 1 < _pieces.size() && _pieces[i + 1].font == piece.font) {
        piece.advance += fonts.Kerning(piece.font, code, _pieces[i + 1].character.code);
      }
    }
  }
}

void Paragraphs::FindBreaks() {
  if (_pieces.empty()) return;
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);

  std::vector<utf32_t> codes;
  for (const Piece& piece : _pieces) codes.push_back(BreaksLike(piece.character.code));
  // The English rules suit Chinese too, and unlike the Chinese ones they keep "don’t" whole.
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), "en", breaks.data());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == U'\n') {
      _pieces[i].breakAfter = Break::Forced;
    } else if (breaks[i] != LINEBREAK_NOBREAK) {
      _pieces[i].breakAfter = Break::Allowed;
    }
  }
}

std::vector<Paragraphs::Line> Paragraphs::BreakLines(float width) const {
  std::vector<Line> lines;
  for (std::size_t begin = 0; begin < _pieces.size(); begin = lines.back().end) {
    lines.push_back(TakeLine(begin, width));
  }
  return lines;
}

Paragraphs::Line Paragraphs::TakeLine(std::size_t begin, float width) const {
  Line line{begin, begin};
  std::optional<Line> atLastBreak;
  float pen = 0;
  while (line.end < _pieces.size()) {
    const Piece& piece = _pieces[line.end];
    pen += piece.advance;
    if (!IsBlank(piece.character.code)) {
      if (pen > width + kTolerance && line.end > begin) {
        line.splitsWord = true;
        return atLastBreak.value_or(line);
      }
      line.width = pen;
    }
    ++line.end;
    if (piece.breakAfter == Break::Forced) break;
    if (piece.breakAfter == Break::Allowed) atLastBreak = line;
  }
  return line;
}
