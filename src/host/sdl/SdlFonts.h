#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "platform/device/Fonts.h"

/// The package's Noto CJK collections, measured through SDL_ttf and drawn through its font library. Measures
/// and outlines are unhinted, so a text breaks into the same lines at every window size.
class SdlFonts final : public Fonts {
 public:
  /// Throws when a font is missing from the folder or damaged.
  explicit SdlFonts(std::filesystem::path folder);
  ~SdlFonts() override;

  float Advance(Font font, char32_t character) override;
  float Kerning(Font font, char32_t left, char32_t right) override;
  GlyphMask Rasterize(Font font, char32_t character, int size, int rim, int phase) override;

  /// How many of the characters drawn were drawn ahead of time.
  int drawnAhead() const;
  /// Waits until what was asked to be drawn ahead is ready.
  void Settle();

 private:
  class Library;
  class Ahead;
  class Face;

  Face& FaceFor(Font font, char32_t character);

  std::filesystem::path _folder;
  std::unique_ptr<Library> _library;
  std::unique_ptr<Ahead> _ahead;
  /// By typeface and position in its collection.
  std::map<std::pair<Typeface, int>, std::unique_ptr<Face>> _faces;
};
