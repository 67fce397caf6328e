#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "host/sdl/SdlFonts.h"
#include "rig/Places.h"

namespace {

constexpr int kSubpixels = Fonts::kSubpixels;

/// The coverage of the pixel whose top left corner is `x` right of the pen and `y` above it.
int CoverageAt(const GlyphMask& mask, int x, int y) {
  const int column = x - mask.left, row = mask.top - y;
  if (column < 0 || row < 0 || column >= mask.width || row >= mask.height) return 0;
  return mask.coverage[row * mask.width + column];
}

struct Ink {
  double total = 0;
  double x = 0;
};

Ink InkOf(const GlyphMask& mask) {
  Ink ink;
  for (int row = 0; row < mask.height; ++row) {
    for (int column = 0; column < mask.width; ++column) {
      const int coverage = mask.coverage[row * mask.width + column];
      ink.total += coverage;
      ink.x += coverage * (mask.left + column + 0.5);
    }
  }
  ink.x /= ink.total;
  return ink;
}

class GlyphMaskTest : public testing::Test {
 protected:
  /// How far the character at a phase strays from the same drawn three times as large, each of whose pixels
  /// is one subpixel of the smaller one, averaged.
  int WorstAgainstThreeTimesAsLarge(const Font& font, char32_t character, int size, int rim, int phase) {
    const GlyphMask large = fonts.Rasterize(font, character, size * kSubpixels, rim * kSubpixels, 0);
    const GlyphMask mask = fonts.Rasterize(font, character, size, rim, phase);
    EXPECT_FALSE(mask.coverage.empty());
    int worst = 0;
    for (int y = mask.top + 1; y >= mask.top - mask.height - 1; --y) {
      for (int x = mask.left - 1; x <= mask.left + mask.width + 1; ++x) {
        int sum = 0;
        for (int across = 0; across < kSubpixels; ++across) {
          for (int down = 0; down < kSubpixels; ++down)
            sum += CoverageAt(large, x * kSubpixels - phase + across, y * kSubpixels - down);
        }
        worst = std::max(worst, std::abs(sum / (kSubpixels * kSubpixels) - CoverageAt(mask, x, y)));
      }
    }
    return worst;
  }

  SdlFonts fonts{DistFolder() / "package/fonts"};
};

TEST_F(GlyphMaskTest, ACharacterAtEachPhaseIsWhatDrawingItThreeTimesAsLargeAveragesTo) {
  for (const Typeface typeface : {Typeface::Sans, Typeface::Serif}) {
    for (const char32_t character : {U'S', U'8', U'g', U'灯'}) {
      for (const int size : {40, 101, 300}) {
        for (int phase = 0; phase < kSubpixels; ++phase) {
          EXPECT_LE(WorstAgainstThreeTimesAsLarge({typeface, Script::Simplified}, character, size, 0, phase),
                    12)
              << int(typeface) << " U+" << std::hex << unsigned(character) << std::dec << " at " << size
              << ", phase " << phase;
        }
      }
    }
  }
}

// Where a rim turns, its outline overlaps itself, which must not be counted twice along its edges.
TEST_F(GlyphMaskTest, ARimAtEachPhaseIsWhatDrawingItThreeTimesAsLargeAveragesTo) {
  for (const Typeface typeface : {Typeface::SansBold, Typeface::Serif}) {
    for (const char32_t character : {U'8', U'g', U'W', U'影'}) {
      for (const auto& [size, rim] : {std::pair{66, 6}, std::pair{127, 8}, std::pair{243, 8}}) {
        for (int phase = 0; phase < kSubpixels; ++phase) {
          // Drawn in subpixels, a rim is still wrong by a ninth of what drawing it at its own size would be.
          EXPECT_LE(
              WorstAgainstThreeTimesAsLarge({typeface, Script::Simplified}, character, size, rim, phase), 24)
              << int(typeface) << " U+" << std::hex << unsigned(character) << std::dec << " at " << size
              << " with a rim of " << rim << ", phase " << phase;
        }
      }
    }
  }
}

TEST_F(GlyphMaskTest, ARimMovesAThirdOfAPixelWithEachPhaseAndKeepsItsInk) {
  for (const char32_t character : {U'8', U'影'}) {
    const Font font{Typeface::SansBold, Script::Simplified};
    const Ink first = InkOf(fonts.Rasterize(font, character, 150, 9, 0));
    for (int phase = 1; phase < kSubpixels; ++phase) {
      const Ink moved = InkOf(fonts.Rasterize(font, character, 150, 9, phase));
      EXPECT_NEAR(moved.total / first.total, 1, 0.01) << phase;
      EXPECT_NEAR(moved.x - first.x, 1.0 * phase / kSubpixels, 0.02) << phase;
    }
  }
}

// A number that counts shows its other digits soon: they are drawn ahead, and the same as when drawn at once.
TEST_F(GlyphMaskTest, TheOtherDigitsOfANumberAreDrawnAheadAsTheyWouldBeDrawnAtOnce) {
  const Font font{Typeface::Serif, Script::Latin};
  for (const int rim : {0, 8}) {
    fonts.Rasterize(font, U'3', 243, rim, 0);
    fonts.Settle();
    const int before = fonts.drawnAhead();
    SdlFonts fresh{DistFolder() / "package/fonts"};
    for (int phase = 0; phase < kSubpixels; ++phase) {
      const GlyphMask ahead = fonts.Rasterize(font, U'7', 243, rim, phase);
      const GlyphMask atOnce = fresh.Rasterize(font, U'7', 243, rim, phase);
      EXPECT_EQ(std::tie(ahead.left, ahead.top, ahead.width, ahead.height, ahead.coverage),
                std::tie(atOnce.left, atOnce.top, atOnce.width, atOnce.height, atOnce.coverage))
          << rim << ", phase " << phase;
    }
    EXPECT_EQ(fonts.drawnAhead(), before + 1) << rim;
  }
  EXPECT_EQ(fonts.drawnAhead(), 2);
}

}  // namespace
