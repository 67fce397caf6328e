#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/assets/Sprite.h"
#include "rig/Camera.h"

namespace {

constexpr Vec2 kCanvas{720, 1280};
constexpr Rect kWholeCanvas{{-360, -640}, {360, 640}};

struct FlatTexture final : Texture {
  explicit FlatTexture(std::vector<std::uint8_t> rgba) : pixel(std::move(rgba)) {}
  std::shared_ptr<const Bitmap> Pixels() const override {
    ++asked;
    return pixel.empty() ? nullptr : std::make_shared<Bitmap>(Bitmap{1, 1, pixel});
  }
  int Revision() const override { return revision; }

  std::vector<std::uint8_t> pixel;
  int revision = 0;
  mutable int asked = 0;
};

/// One triangle far larger than the canvas, so that only the clip shapes it.
DrawList Covering(const Texture& texture, const Rect& clip = kWholeCanvas) {
  DrawList list{.indices = {0, 1, 2}, .batches = {{&texture, clip, 0, 3}}};
  for (const Vec2 corner : {Vec2(-3000, -700), Vec2(3000, -700), Vec2(0, 3000)}) {
    list.vertices.push_back({corner, 255, 255, 255, 255, {1.0001f, 0}});
  }
  return list;
}

int RedAt(const Bitmap& picture, int x, int y) { return picture.pixels[(y * picture.width + x) * 4]; }
int GreenAt(const Bitmap& picture, int x, int y) { return picture.pixels[(y * picture.width + x) * 4 + 1]; }
int BlueAt(const Bitmap& picture, int x, int y) { return picture.pixels[(y * picture.width + x) * 4 + 2]; }

TEST(ViewportTest, CentresTheCanvasInAWindowOfAnotherShape) {
  const Viewport wide(kCanvas, {1000, 640}), tall(kCanvas, {360, 1000});
  EXPECT_EQ(wide.ToPixel({-360, 640}), Vec2(320, 0));
  EXPECT_EQ(wide.ToWorld({680, 640}), Vec2(360, -640));
  EXPECT_EQ(tall.ToPixel({-360, 640}), Vec2(0, 180));
}

TEST(RendererTest, ClipsWithYUpAndGradesTheFinishedPicture) {
  Camera camera(kCanvas, 0.1f);
  const FlatTexture red({200, 0, 0, 255});
  DrawList list = Covering(red, {{0, 0}, {360, 640}});
  const Bitmap picture = camera.Take(list);
  EXPECT_EQ(RedAt(picture, 36, 63), 200);
  EXPECT_LT(RedAt(picture, 35, 63), 20);
  EXPECT_LT(RedAt(picture, 36, 64), 20);

  list.grade = ColorGrade{.saturation = 0};
  EXPECT_NEAR(RedAt(camera.Take(list), 50, 30), 43, 1);
}

TEST(RendererTest, CopiesATextureOncePerRevisionAndDropsItWhenItIsGone) {
  Camera camera(kCanvas, 0.1f);
  std::optional<FlatTexture> texture(std::in_place, std::vector<std::uint8_t>{100, 0, 0, 255});
  camera.Take(Covering(*texture));
  texture->pixel[0] = 150;
  EXPECT_EQ(RedAt(camera.Take(Covering(*texture)), 5, 5), 100);
  ++texture->revision;
  EXPECT_EQ(RedAt(camera.Take(Covering(*texture)), 5, 5), 150);

  // Another texture at the same address, whose pixels can't be had.
  texture.emplace(std::vector<std::uint8_t>{});
  texture->revision = 1;
  camera.Take(Covering(*texture));
  EXPECT_LT(RedAt(camera.Take(Covering(*texture)), 5, 5), 20);
  EXPECT_EQ(texture->asked, 1);

  texture.reset();
  camera.Take({});
  EXPECT_EQ(camera.renderer().textures().size(), 0u);
}

/// A picture whose decoding ends only when it is let go.
struct HeldPicture {
  explicit HeldPicture(std::vector<std::uint8_t> rgba)
      : texture([pixels = std::move(rgba), released = released.get_future().share()] {
          released.wait();
          return Bitmap{1, 1, pixels};
        }) {}

  std::promise<void> released;
  Sprite::Picture texture;
};

TEST(RendererTest, AFrameWaitsForItsPicturesUnlessTheScreenIsCovered) {
  Camera camera(kCanvas, 0.1f);
  TextureCache& textures = camera.renderer().textures();
  HeldPicture covered({0, 200, 0, 255});
  textures.SetCovered(true);
  EXPECT_LT(GreenAt(camera.Take(Covering(covered.texture)), 5, 5), 20);
  EXPECT_FALSE(textures.Ready());
  // Anything but a sprite's picture is drawn at once.
  const FlatTexture atlas({0, 0, 180, 255});
  EXPECT_EQ(BlueAt(camera.Take(Covering(atlas)), 5, 5), 180);

  covered.released.set_value();
  for (int frame = 0; frame < 100 && (frame == 0 || !textures.Ready()); ++frame)
    camera.Take(Covering(covered.texture));
  EXPECT_TRUE(textures.Ready());
  EXPECT_TRUE(textures.IsOpaque(covered.texture));
  EXPECT_EQ(GreenAt(camera.Take(Covering(covered.texture)), 5, 5), 200);

  textures.SetCovered(false);
  HeldPicture shown({150, 0, 0, 128});
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    shown.released.set_value();
  });
  EXPECT_GT(RedAt(camera.Take(Covering(shown.texture)), 5, 5), 50);
  EXPECT_TRUE(textures.Ready());
  EXPECT_FALSE(textures.IsOpaque(shown.texture));
  letGo.join();
}

/// The whole canvas, once.
DrawList Filling(const Texture& texture) {
  DrawList list{.indices = {0, 1, 2, 0, 2, 3}, .batches = {{&texture, kWholeCanvas, 0, 6}}};
  for (const auto& [corner, uv] : {std::pair{Vec2(-360, -640), Vec2(0, 1)},
                                   {Vec2(360, -640), Vec2(1, 1)},
                                   {Vec2(360, 640), Vec2(1, 0)},
                                   {Vec2(-360, 640), Vec2(0, 0)}}) {
    list.vertices.push_back({corner, 255, 255, 255, 255, uv});
  }
  return list;
}

TEST(RendererTest, APictureDrawnAtASeventhOfItsSizeIsSmoothAndOneDrawnWholeIsSharp) {
  // Black and white columns, one pixel wide.
  const auto stripes = [](int width, int height) {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)};
    for (std::size_t pixel = 0; pixel < bitmap.pixels.size() / 4; pixel += 2)
      std::fill_n(bitmap.pixels.begin() + pixel * 4, 3, 0);
    return bitmap;
  };
  Camera camera(kCanvas, 0.1f);
  const Sprite::Picture small([&] { return stripes(504, 896); }), whole([&] { return stripes(72, 128); });
  const Bitmap smooth = camera.Take(Filling(small)), sharp = camera.Take(Filling(whole));
  for (const int x : {3, 30, 61}) {
    EXPECT_NEAR(RedAt(smooth, x, 64), 128, 12) << x;
    EXPECT_EQ(RedAt(sharp, x, 64) + RedAt(sharp, x + 1, 64), 255) << x;
  }

  // First drawn at its own size, then at a seventh: smooth a few frames later.
  const Sprite::Picture shrinking([&] { return stripes(504, 896); });
  DrawList large = Filling(shrinking);
  for (Vertex& corner : large.vertices) corner.position = corner.position * 7.0f;
  camera.Take(large);
  Bitmap shrunk;
  for (int frame = 0; frame < 200; ++frame) {
    shrunk = camera.Take(Filling(shrinking));
    if (std::abs(RedAt(shrunk, 30, 64) - 128) < 12) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_NEAR(RedAt(shrunk, 3, 64), 128, 12);
}

}  // namespace
