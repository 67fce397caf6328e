#include "host/sdl/Mipmaps.h"

#include <algorithm>

namespace {

Bitmap Halved(const Bitmap& larger) {
  Bitmap smaller{std::max(larger.width / 2, 1), std::max(larger.height / 2, 1)};
  smaller.pixels.resize(static_cast<std::size_t>(smaller.width) * smaller.height * 4);
  const auto at = [&](int x, int y) {
    return larger.pixels.data() + (static_cast<std::size_t>(std::min(y, larger.height - 1)) * larger.width +
                                   std::min(x, larger.width - 1)) *
                                      4;
  };
  std::uint8_t* to = smaller.pixels.data();
  for (int y = 0; y < smaller.height; ++y) {
    for (int x = 0; x < smaller.width; ++x) {
      const std::uint8_t *a = at(2 * x, 2 * y), *b = at(2 * x + 1, 2 * y), *c = at(2 * x, 2 * y + 1),
                         *d = at(2 * x + 1, 2 * y + 1);
      for (int channel = 0; channel < 4; ++channel)
        *to++ = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
    }
  }
  return smaller;
}

}  // namespace

std::vector<Bitmap> Mipmaps(const Bitmap& picture, int count) {
  std::vector<Bitmap> levels;
  for (const Bitmap* larger = &picture;
       std::ssize(levels) < count && (larger->width > 1 || larger->height > 1); larger = &levels.back()) {
    levels.push_back(Halved(*larger));
  }
  return levels;
}
