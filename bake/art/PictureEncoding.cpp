/*
 * Encodes a `Picture` as PNG through libpng or as JPEG through libjpeg, both into memory. The two
 * need different pixels: PNG wants straight colour with alpha, so `StraightPixels` first undoes
 * the premultiplication, while JPEG has no alpha and reads cairo's rows as they are.
 */
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "bake/art/Picture.h"
#include "bake/core/Owned.h"

// This header leans on <cstdio> without including it.
#include <jpeglib.h>

namespace bake {
namespace {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// The alpha-weighted mean colour of premultiplied pixels.
class ColourMean {
 public:
  // Premultiplied channels already carry their alpha as weight, so plain sums are enough.
  void Add(uint32_t pixel) {
    _alpha += pixel >> 24;
    _red += pixel >> 16 & 0xff;
    _green += pixel >> 8 & 0xff;
    _blue += pixel & 0xff;
  }

  Rgba WithAlpha(uint8_t alpha) const {
    return _alpha > 0 ? Rgba{Straight(_red), Straight(_green), Straight(_blue), alpha} : Rgba{};
  }

 private:
  // Divides with rounding: a single pixel with alpha 128 and red 64 gives (64 * 255 + 64) / 128 =
  // 128. `WithAlpha` keeps a zero alpha sum away from the division.
  uint8_t Straight(uint32_t sum) const { return std::min(255u, (sum * 255 + _alpha / 2) / _alpha); }

  uint32_t _red = 0, _green = 0, _blue = 0, _alpha = 0;
};

std::vector<Rgba> StraightPixels(const Picture& picture) {
  const auto pixels = picture.Pixels();
  const int width = picture.Width(), height = picture.Height();
  std::vector<Rgba> result;
  result.reserve(pixels.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t alpha = pixels[y * width + x] >> 24;
      // A visible pixel averages only itself, which merely undoes its premultiplication. A fully
      // transparent one averages the 3 x 3 block around it, cut off at the picture's edges, and
      // keeps alpha 0.
      const int reach = alpha == 0 ? 1 : 0;
      ColourMean mean;
      for (int v = std::max(y - reach, 0); v <= std::min(y + reach, height - 1); ++v) {
        for (int u = std::max(x - reach, 0); u <= std::min(x + reach, width - 1); ++u)
          mean.Add(pixels[v * width + u]);
      }
      result.push_back(mean.WithAlpha(alpha));
    }
  }
  return result;
}

}  // namespace

std::string Picture::EncodePng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(Width()),
                  .height = static_cast<png_uint_32>(Height()),
                  .format = PNG_FORMAT_RGBA};
  // An upper bound, used to make the buffer; the write replaces it by the true size.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, StraightPixels(*this).data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  bytes.resize(size);
  return bytes;
}

std::string Picture::EncodeJpeg(int quality) const {
  jpeg_error_mgr errors;
  jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);

  jpeg.image_width = Width();
  jpeg.image_height = Height();
  jpeg.input_components = 4;
  // A pixel is one 32-bit number with alpha on top, so its bytes run B, G, R, A in memory on a
  // little-endian machine and A, R, G, B on a big-endian one. The X makes the encoder ignore the
  // alpha.
  jpeg.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  // Needs the colour space set above, and would overwrite the quality and sampling set below.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, quality, TRUE);
  jpeg.optimize_coding = TRUE;
  // Colour at full resolution: halving it smears flat shapes over their ink outlines.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

  jpeg_start_compress(&jpeg, TRUE);
  const auto pixels = Pixels();
  for (size_t start = 0; start < pixels.size(); start += jpeg.image_width) {
    auto row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(&pixels[start]));
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // libjpeg allocated this buffer with `malloc` and leaves it to the caller, so it is freed here
  // once the string has its copy.
  const auto encoded = Owned(buffer, std::free);
  return {reinterpret_cast<const char*>(encoded.get()), size};
}

}  // namespace bake
