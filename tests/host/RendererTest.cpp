#include <gtest/gtest.h>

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

  // A quarter of the window, one triangle.
  const FrameStats& stats = camera.renderer().lastFrame();
  EXPECT_EQ(stats.windowPixels, 72 * 128);
  EXPECT_NEAR(stats.shadedPixels, 36 * 64, 1);
  EXPECT_EQ(stats.triangles, 1);

  list.grade = ColorGrade{.saturation = 0};
  EXPECT_NEAR(RedAt(camera.Take(list), 50, 30), 43, 1);
  // The graded picture is drawn over the canvas once more.
  EXPECT_NEAR(camera.renderer().lastFrame().overdraw(), 1.25, 0.01);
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

}  // namespace
