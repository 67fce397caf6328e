#include "host/sdl/SdlFonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "host/sdl/Sdl.h"
#include "platform/base/Strings.h"

namespace {

/// One pixel is one of the fonts' own units at this size.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kFirstIdeograph = 0x2E80;

// Positions in each collection. Only the first face has quotes and dots as narrow as Latin text wants them.
constexpr int kNarrowQuotesFace = 0;
constexpr int kSimplifiedFace = 2;
constexpr int kTraditionalFace = 3;

const char* FileOf(Typeface typeface) {
  if (typeface == Typeface::Serif) return "NotoSerifCJK-Bold.ttc";
  return typeface == Typeface::SansBold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";
}

bool IsKerned(char32_t character) { return character > U' ' && character < 0x7F; }

/// The part of a rendered line that has ink on it. The pen stood at (`penX`, `penY`).
GlyphMask CutOutInk(const SDL_Surface& surface, int penX, int penY) {
  const auto alphaAt = [&](int x, int y) -> std::uint8_t {
    return static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24;
  };
  int left = surface.w, top = surface.h, right = 0, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};

  GlyphMask mask{right - left, bottom - top, left - penX, penY - top};
  mask.coverage.reserve(mask.width * mask.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) mask.coverage.push_back(alphaAt(x, y));
  }
  return mask;
}

}  // namespace

/// One face of a collection, with the measures that have been asked of it.
class SdlFonts::Face {
 public:
  Face(const std::filesystem::path& file, int index) {
    if (TTF_Init() != 0) throw SdlError("Can't start the font library");
    _font.reset(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, index));
    if (!_font) throw SdlError("Can't read the font " + file.string());
    TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
  }

  int Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
      Use(kMeasuringSize, 0);
      TTF_GlyphMetrics32(_font.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    }
    return entry->second;
  }

  /// These fonts kern only when a whole string is shaped; the spaces keep overhangs out of its width.
  int Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace({left, right});
    if (isNew) {
      Use(kMeasuringSize, 0);
      int width = 0;
      TTF_SizeUTF8(_font.get(), Strings::Encode(std::u32string{U' ', left, right, U' '}).c_str(), &width,
                   nullptr);
      entry->second = width - 2 * Advance(U' ') - Advance(left) - Advance(right);
    }
    return entry->second;
  }

  GlyphMask Rasterize(char32_t character, int pixelSize, int rim) {
    Use(pixelSize, rim);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(_font.get(), character, &minX, nullptr, nullptr, &maxY, nullptr);
    const SurfaceHandle line(TTF_RenderGlyph32_Blended(_font.get(), character, {255, 255, 255, 255}));
    if (!line) return {};
    const int ascent = TTF_FontAscent(_font.get()) - 2 * rim;
    return CutOutInk(*line, std::max(0, -minX) + rim, std::max(ascent, maxY - 2 * rim) + rim);
  }

 private:
  static void Close(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  void Use(int size, int rim) {
    if (std::exchange(_size, size) != size) TTF_SetFontSize(_font.get(), size);
    if (TTF_GetFontOutline(_font.get()) != rim) TTF_SetFontOutline(_font.get(), rim);
  }

  Handle<TTF_Font, Close> _font;
  int _size = kMeasuringSize;
  std::unordered_map<char32_t, int> _advances;
  std::map<std::pair<char32_t, char32_t>, int> _kernings;
};

SdlFonts::SdlFonts(std::filesystem::path folder) : _folder(std::move(folder)) {
  for (const auto& [name, typeface] : EnumTable(Typeface{})) FaceFor({typeface}, U' ');
}

SdlFonts::~SdlFonts() = default;

float SdlFonts::Advance(Font font, char32_t character) {
  return static_cast<float>(FaceFor(font, character).Advance(character)) / kMeasuringSize;
}

float SdlFonts::Kerning(Font font, char32_t left, char32_t right) {
  if (!IsKerned(left) || !IsKerned(right)) return 0;
  return static_cast<float>(FaceFor(font, left).Kerning(left, right)) / kMeasuringSize;
}

GlyphMask SdlFonts::Rasterize(Font font, char32_t character, int pixelSize, int rim) {
  return FaceFor(font, character).Rasterize(character, pixelSize, rim);
}

SdlFonts::Face& SdlFonts::FaceFor(Font font, char32_t character) {
  int index = font.script == Script::Traditional ? kTraditionalFace : kSimplifiedFace;
  if (font.script == Script::Latin && character < kFirstIdeograph) index = kNarrowQuotesFace;
  auto& face = _faces[{font.typeface, index}];
  if (!face) face = std::make_unique<Face>(_folder / FileOf(font.typeface), index);
  return *face;
}
