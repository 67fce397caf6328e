#include "host/sdl/Mipmaps.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

Bitmap Halved(const Bitmap& larger) {
  Bitmap smaller{std::max(larger.width / 2, 1), std::max(larger.height / 2, 1)};
  smaller.pixels.resize(static_cast<std::size_t>(smaller.width) * smaller.height * 4);
  // A side of a single pixel is its own neighbour; otherwise every pixel has the three beside and below.
  const std::size_t stride = std::size_t(larger.width) * 4, right = larger.width > 1 ? 4 : 0,
                    down = larger.height > 1 ? stride : 0;
  std::uint8_t* to = smaller.pixels.data();
  for (int y = 0; y < smaller.height; ++y) {
    const std::uint8_t* above = larger.pixels.data() + std::size_t(2 * y) * stride;
    const std::uint8_t* below = above + down;
    for (int x = 0; x < smaller.width; ++x, above += 8, below += 8, to += 4) {
      // The four channels at once, two to a word in lanes of 16 bits, which the sums never overflow.
      std::uint32_t a, b, c, d;
      std::memcpy(&a, above, 4);
      std::memcpy(&b, above + right, 4);
      std::memcpy(&c, below, 4);
      std::memcpy(&d, below + right, 4);
      constexpr std::uint32_t kLanes = 0x00FF00FF, kHalf = 0x00020002;
      const std::uint32_t even = (a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes) + kHalf;
      const std::uint32_t odd =
          (a >> 8 & kLanes) + (b >> 8 & kLanes) + (c >> 8 & kLanes) + (d >> 8 & kLanes) + kHalf;
      const std::uint32_t mean = (even >> 2 & kLanes) | (odd >> 2 & kLanes) << 8;
      std::memcpy(to, &mean, 4);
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
