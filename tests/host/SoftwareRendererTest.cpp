#include <gtest/gtest.h>

#include <cmath>

#include "platform/assets/Sprite.h"
#include "rig/Camera.h"

namespace {

/// SDL's own renderer, which a machine without GL falls back on, for as long as the test runs.
class SoftwareRendererTest : public testing::Test {
 protected:
  SoftwareRendererTest() { SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE); }
  ~SoftwareRendererTest() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

/// Red grows from left to right and green from top to bottom, so that any pixel tells where it was taken.
Bitmap Ramps(int width, int height) {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* texel = bitmap.pixels.data() + (std::size_t(y) * width + x) * 4;
      texel[0] = static_cast<std::uint8_t>(x * 255 / (width - 1));
      texel[1] = static_cast<std::uint8_t>(y * 255 / (height - 1));
      texel[2] = 0;
    }
  }
  return bitmap;
}

}  // namespace

// The launch picture fills a window of the game's own size: SDL's renderer once read past its pixels there.
TEST_F(SoftwareRendererTest, DrawsAPictureLargerThanTheWindowOverAllOfIt) {
  constexpr Vec2 kCanvas{720, 1280};
  Camera camera(kCanvas, 0.92f);
  ASSERT_FALSE(camera.renderer().composing());
  const Sprite::Picture picture([] { return Ramps(1080, 2400); });
  DrawList list{.indices = {0, 1, 2, 0, 2, 3}, .batches = {{&picture, {{-360, -640}, {360, 640}}, 0, 6}}};
  for (const auto& [corner, uv] : {std::pair{Vec2(-360, -640), Vec2(0, 1)},
                                   {Vec2(360, -640), Vec2(1, 1)},
                                   {Vec2(360, 640), Vec2(1, 0)},
                                   {Vec2(-360, 640), Vec2(0, 0)}}) {
    list.vertices.push_back({corner, 255, 255, 255, 255, uv});
  }

  Bitmap shot = camera.Take(list);
  ASSERT_EQ(shot.width, 662);
  ASSERT_EQ(shot.height, 1178);
  const auto at = [&](int x, int y, int channel) {
    return shot.pixels[(std::size_t(y) * shot.width + x) * 4 + channel];
  };
  for (const auto& [x, y] : {std::pair{0, 2}, {661, 2}, {0, 1175}, {661, 1175}, {331, 589}, {100, 1000}}) {
    EXPECT_NEAR(at(x, y, 0), (x + 0.5) / 662 * 255, 3) << x << "," << y;
    // The canvas is a little wider than the window, so a sliver of a row is left above and below.
    EXPECT_NEAR(at(x, y, 1), (y + 0.5 - 0.55) / 1176.9 * 255, 3) << x << "," << y;
  }
}
