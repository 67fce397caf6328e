/*
 * Draws small hand-made lists through a `Camera` and reads the pixels back, together with the
 * frame's statistics and the texture cache. The world is a 720 by 1280 canvas around the origin
 * with y up, while picture rows run down, so at scale 0.1 a picture is 72 by 128 and the origin is
 * at pixel 36, 64. Lists with parts let the compositor tell by their keys what stands still and
 * may become a layer. Such tests also count the layers, as the right pixels alone would not show
 * that one was used.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <array>
#include <atomic>
#include <future>
#include <memory>
#include <thread>

#include "host/sdl/Mipmaps.h"
#include "platform/assets/Sprite.h"
#include "rig/Camera.h"

namespace {

constexpr Vec2 kCanvas{720, 1280};
constexpr Rect kWholeCanvas{{-360, -640}, {360, 640}};

// A texture of one pixel that is there at once, unlike a sprite's picture. An empty `pixel` stands
// for one whose pixels can't be had. The test changes `revision` by hand, and `asked` counts how
// often the pixels were fetched.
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
  // At the canvas's top edge, y = 640, the triangle is still some 1900 units wide to either side,
  // so no edge of its own shows. The corners share one texture coordinate, so it has one colour
  // throughout.
  for (const Vec2 corner : {Vec2(-3000, -700), Vec2(3000, -700), Vec2(0, 3000)}) {
    list.vertices.push_back({corner, 255, 255, 255, 255, {1.0001f, 0}});
  }
  return list;
}

int RedAt(const Bitmap& picture, int x, int y) { return picture.pixels[(y * picture.width + x) * 4]; }
int GreenAt(const Bitmap& picture, int x, int y) { return picture.pixels[(y * picture.width + x) * 4 + 1]; }
int BlueAt(const Bitmap& picture, int x, int y) { return picture.pixels[(y * picture.width + x) * 4 + 2]; }

/// Adds a quad as a node of its own below the first part.
void AddQuad(DrawList& list, const Texture& texture, const Rect& rect, std::uint8_t alpha,
             std::uint64_t key) {
  // Both are taken before anything is added: they are where this quad's indices and corners begin.
  const int first = static_cast<int>(list.indices.size()), corner = static_cast<int>(list.vertices.size());
  for (const Vec2 at : {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)})
    list.vertices.push_back({at, 255, 255, 255, alpha, {0, 0}});
  list.indices.insert(list.indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
  list.batches.push_back({&texture, kWholeCanvas, first, 6});
  // The first part is the root that spans the list. It is made at the first quad and stretched
  // with each one added.
  if (list.parts.empty()) list.parts.push_back({0, 0, 0, 1, 0, kWholeCanvas, {}, 0});
  const float area = rect.size().x * rect.size().y;
  // The new part ends one past its own number, so it has nothing below it.
  list.parts.push_back(
      {first, first + 6, first + 6, static_cast<int>(list.parts.size()) + 1, key, rect, rect, area});
  list.parts[0].endIndex = first + 6;
  list.parts[0].endPart = static_cast<int>(list.parts.size());
  list.parts[0].area += area;
  // As the painter does, the whole list's key follows each of its parts.
  list.parts[0].key = list.parts[0].key * 1'000'003 + key;
}

TEST(ViewportTest, CentresTheCanvasInAWindowOfAnotherShape) {
  // Both windows fit the canvas at half size, 360 by 640. The wide one has (1000 - 360) / 2 = 320
  // pixels to spare on the left, the tall one (1000 - 640) / 2 = 180 above.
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
  // The clip is the upper right quarter: columns from 36 and rows up to 63. The two pixels below
  // are its neighbours to the left and underneath, where a clip with y the wrong way or off by one
  // would show.
  EXPECT_EQ(RedAt(picture, 36, 63), 200);
  EXPECT_LT(RedAt(picture, 35, 63), 20);
  EXPECT_LT(RedAt(picture, 36, 64), 20);

  // A quarter of the window, one triangle.
  const FrameStats& stats = camera.renderer().lastFrame();
  EXPECT_EQ(stats.windowPixels, 72 * 128);
  EXPECT_NEAR(stats.shadedPixels, 36 * 64, 1);
  EXPECT_EQ(stats.triangles, 1);

  // Without saturation a red of 200 becomes a grey of its brightness, a little over a fifth of it:
  // 43.
  list.grade = ColorGrade{.saturation = 0};
  EXPECT_NEAR(RedAt(camera.Take(list), 50, 30), 43, 1);
  // The graded picture is drawn over the canvas once more.
  EXPECT_NEAR(camera.renderer().lastFrame().overdraw(), 1.25, 0.01);
}

TEST(RendererTest, ALayerOfHalfTransparentPicturesComposesAsTheyWouldDrawn) {
  // The second camera is told not to compose, and its pictures are the measure for the first.
  Camera composed(kCanvas, 0.1f), plain(kCanvas, 0.1f, false);
  ASSERT_TRUE(composed.renderer().composing());
  const FlatTexture grey({100, 100, 100, 255}), red({250, 0, 0, 128}), blue({0, 0, 250, 255});
  int layers = 0;
  for (int frame = 0; frame < 10; ++frame) {
    DrawList list;
    AddQuad(list, grey, kWholeCanvas, 255, 1);
    AddQuad(list, red, {{-360, -640}, {100, 640}}, 255, 2);
    AddQuad(list, blue, {{-100, -640}, {360, 640}}, 128, 3);
    // Something that moves over them, so that they are a run below it.
    AddQuad(list, grey, {{0, 0}, {10.0f + frame, 10}}, 255, 100 + frame);
    // The whole changes each frame while the quads with keys 1 to 3 do not, so these can be kept
    // as a layer but the entire list can't.
    list.parts[0].key = frame;
    const Bitmap a = composed.Take(list), b = plain.Take(list);
    layers += composed.renderer().lastFrame().layers;
    // In turn: red over grey, blue over red over grey, blue over grey, and the overlap again close
    // to the thing that moves.
    for (const Vec2 at : {Vec2(5, 100), Vec2(30, 100), Vec2(60, 100), Vec2(40, 60)}) {
      for (int channel = 0; channel < 3; ++channel) {
        const std::size_t byte = (static_cast<int>(at.y) * a.width + static_cast<int>(at.x)) * 4 + channel;
        EXPECT_NEAR(a.pixels[byte], b.pixels[byte], 2) << "frame " << frame << " at " << at.x << ", " << at.y;
      }
    }
  }
  // Without this the test would pass even if nothing were ever composed.
  EXPECT_GT(layers, 3);
  // Drawn plainly, the red over the grey and the blue over both: three whole canvases and a bit.
  EXPECT_GT(plain.renderer().lastFrame().overdraw(), 2);
  // Plainly, the grey is one canvas and the red and blue 460 / 720 of one each, about 2.28.
  // Composed, the still quads are drawn as one layer, and the mover adds next to nothing.
  EXPECT_LT(composed.renderer().lastFrame().overdraw(), 1.2);
}

TEST(RendererTest, EdgesOnPixelCentresFallOnTheSamePixelsInALayer) {
  Camera composed(kCanvas, 0.1f), plain(kCanvas, 0.1f, false);
  const FlatTexture grey({100, 100, 100, 255}), red({250, 0, 0, 255});
  int layers = 0;
  for (int frame = 0; frame < 8; ++frame) {
    DrawList list;
    AddQuad(list, grey, kWholeCanvas, 255, 1);
    AddQuad(list, red, kWholeCanvas, 60, 4);
    // Each edge halfway across a row or column of pixels.
    AddQuad(list, red, {{-255, 235}, {-155, 435}}, 255, 2);
    AddQuad(list, red, {{-55, -165}, {45, 35}}, 128, 3);
    AddQuad(list, grey, {{200, 0}, {210.0f + frame, 10}}, 255, 100 + frame);
    list.parts[0].key = frame;
    const Bitmap a = composed.Take(list), b = plain.Take(list);
    layers += composed.renderer().lastFrame().layers;
    int off = 0;
    // Counts the bytes further apart than rounding explains. An edge that moved by a pixel would
    // add a whole row or column of them.
    for (std::size_t at = 0; at < a.pixels.size(); ++at) off += std::abs(a.pixels[at] - b.pixels[at]) > 2;
    EXPECT_EQ(off, 0) << "frame " << frame;
  }
  EXPECT_GT(layers, 0);
}

TEST(RendererTest, CopiesATextureOncePerRevisionAndDropsItWhenItIsGone) {
  Camera camera(kCanvas, 0.1f);
  // Held in an optional so that a second texture can be made later in the very same place.
  std::optional<FlatTexture> texture(std::in_place, std::vector<std::uint8_t>{100, 0, 0, 255});
  camera.Take(Covering(*texture));
  // Changed without a new revision, so the copy made before is still what is drawn.
  texture->pixel[0] = 150;
  EXPECT_EQ(RedAt(camera.Take(Covering(*texture)), 5, 5), 100);
  ++texture->revision;
  EXPECT_EQ(RedAt(camera.Take(Covering(*texture)), 5, 5), 150);

  // Another texture at the same address, whose pixels can't be had.
  texture.emplace(std::vector<std::uint8_t>{});
  // The one before it had reached revision 1 as well, so neither address nor revision tells the
  // two apart. A cache that went by these would go on drawing the old red.
  texture->revision = 1;
  camera.Take(Covering(*texture));
  EXPECT_LT(RedAt(camera.Take(Covering(*texture)), 5, 5), 20);
  // Two frames but one request: the failure is remembered too.
  EXPECT_EQ(texture->asked, 1);

  texture.reset();
  // The cache is looked at after one more frame, an empty one, has been drawn without the texture.
  camera.Take({});
  EXPECT_EQ(camera.renderer().textures().size(), 0u);
}

/// A picture whose decoding ends only when it is let go.
struct HeldPicture {
  // The promise gives out its future just once, and sharing it makes the function that holds it
  // copyable. Decoding blocks in `wait` until the test sets the promise.
  explicit HeldPicture(std::vector<std::uint8_t> rgba)
      : texture([pixels = std::move(rgba), released = released.get_future().share()] {
          released.wait();
          return Bitmap{1, 1, pixels};
        }) {}

  // Has to stay above `texture`: members are initialised in this order, and the picture's function
  // takes its future from here.
  std::promise<void> released;
  Sprite::Picture texture;
};

TEST(RendererTest, AFrameWaitsForItsPicturesUnlessTheScreenIsCovered) {
  Camera camera(kCanvas, 0.1f);
  TextureCache& textures = camera.renderer().textures();
  HeldPicture covered({0, 200, 0, 255});
  textures.SetCovered(true);
  // Nothing has let the picture go yet, so a frame that waited for it would hang here. It is left
  // out instead.
  EXPECT_LT(GreenAt(camera.Take(Covering(covered.texture)), 5, 5), 20);
  EXPECT_FALSE(textures.Ready());
  // Anything but a sprite's picture is drawn at once.
  const FlatTexture atlas({0, 0, 180, 255});
  EXPECT_EQ(BlueAt(camera.Take(Covering(atlas)), 5, 5), 180);

  covered.released.set_value();
  // The frame before drew just the atlas, so one frame with the picture is taken before `Ready` is
  // asked. The limit makes a picture that never arrives a failure and not an endless loop.
  for (int frame = 0; frame < 100 && (frame == 0 || !textures.Ready()); ++frame)
    camera.Take(Covering(covered.texture));
  EXPECT_TRUE(textures.Ready());
  EXPECT_TRUE(textures.IsOpaque(covered.texture));
  EXPECT_EQ(GreenAt(camera.Take(Covering(covered.texture)), 5, 5), 200);

  textures.SetCovered(false);
  HeldPicture shown({150, 0, 0, 128});
  // Uncovered, `Take` blocks until the picture is decoded, so another thread has to let it go.
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    shown.released.set_value();
  });
  // At half alpha over black, 150 comes to about 75. A picture left out would give next to
  // nothing.
  EXPECT_GT(RedAt(camera.Take(Covering(shown.texture)), 5, 5), 50);
  EXPECT_TRUE(textures.Ready());
  EXPECT_FALSE(textures.IsOpaque(shown.texture));
  letGo.join();
}

TEST(RendererTest, APictureLeftOutOfACoveredFrameIsMarkedAndLeavesNoHoleInALayer) {
  Camera camera(kCanvas, 0.1f);
  ASSERT_TRUE(camera.renderer().composing());
  TextureCache& textures = camera.renderer().textures();
  const FlatTexture grey({100, 100, 100, 255});
  HeldPicture card({0, 200, 0, 255});
  // The quads with keys 1 to 3 stay as they are from frame to frame, and the pixel read is in the
  // middle of the card. Half-transparent grey over the same grey is still 100, so 100 means no
  // card and 200 means the card.
  const auto frame = [&](int at) {
    DrawList list;
    AddQuad(list, grey, kWholeCanvas, 255, 1);
    AddQuad(list, grey, kWholeCanvas, 128, 2);
    AddQuad(list, card.texture, {{-200, -200}, {200, 200}}, 255, 3);
    // Something that moves over them, so that they are a run below it, which is worth a layer.
    AddQuad(list, grey, {{300, 600}, {301.0f + at % 10, 610}}, 255, 100 + at);
    list.parts[0].key = at;
    return GreenAt(camera.Take(list), 36, 64);
  };

  textures.SetCovered(true);
  int at = 0;
  for (; at < 10; ++at) {
    // In these frames a layer of the still quads could be made without the card.
    EXPECT_EQ(frame(at), 100);
    EXPECT_EQ(camera.renderer().lastFrame().leftOut, 1);
  }
  card.released.set_value();
  // One frame is taken before `Ready` is asked here too.
  for (; at < 100 && (at == 10 || !textures.Ready()); ++at) frame(at);
  ASSERT_TRUE(textures.Ready());
  int layers = 0;
  for (const int end = at + 20; at < end; ++at) {
    // A layer kept from before the card arrived would still show 100, as the keys have not changed
    // since.
    EXPECT_EQ(frame(at), 200) << "frame " << at;
    EXPECT_EQ(camera.renderer().lastFrame().leftOut, 0);
    layers += camera.renderer().lastFrame().layers;
  }
  EXPECT_GT(layers, 3);
}

TEST(RendererTest, LayersOfManySizesGiveBackTheirMemory) {
  Camera camera(kCanvas, 1);
  ASSERT_TRUE(camera.renderer().composing());
  const FlatTexture red({250, 0, 0, 128}), blue({0, 0, 250, 128});
  const auto held = [] {
    // Counts the bytes in use, in the heap and in blocks mapped on their own. What was freed but
    // not yet returned to the system does not count.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
  };
  double first = 0;
  int made = 0;
  // The quads are 400 to 590 wide and 1100 high, at four bytes a pixel about 43 MB over all the
  // sizes. Keeping a layer for each would go far past the limit at the end, about 12 MB.
  constexpr int kSizes = 20;
  for (int size = 0; size < kSizes; ++size) {
    // Two half-transparent quads that stand still long enough to be a layer, of another size each time.
    const Rect still{{-300, -600}, {-300 + 400.0f + 10.0f * size, 500}};
    for (int frame = 0; frame < 8; ++frame) {
      DrawList list;
      AddQuad(list, red, still, 255, 1000 + size);
      AddQuad(list, blue, still, 255, 2000 + size);
      AddQuad(list, red, {{0, 0}, {10.0f + frame, 10}}, 255, 100 + frame);
      // A frame number stays below 8, so no two frames of the test share this key.
      list.parts[0].key = size * 10 + frame;
      camera.Take(list);
      made += camera.renderer().lastFrame().layersMade;
    }
    // Measured after the first size, so that what the renderer sets up once is not counted as
    // growth.
    if (size == 0) first = held();
  }
  EXPECT_GE(made, kSizes);
  // What the compositor may keep, three canvases of layers, and none of those that it dropped. The heap is
  // the whole process's: the GL's own bookkeeping, a little larger on a busy machine, has a megabyte.
  EXPECT_LT(held() - first, 3 * kCanvas.x * kCanvas.y * 4 + (1 << 20));
}

TEST(RendererTest, KeepsTheLatestPicturesLeftOutOfTheScreenWithinItsMemory) {
  Camera camera(kCanvas, 0.1f);
  // 4 MB each when uploaded, mipmaps aside.
  constexpr int kPictures = 12, kSide = 1000;
  // Atomic, as decoding need not happen on the test's thread. Declared before the pictures, whose
  // functions refer to it, so that it outlives them.
  std::array<std::atomic<int>, kPictures> decoded{};
  std::vector<std::unique_ptr<Sprite::Picture>> pictures;
  for (int number = 0; number < kPictures; ++number) {
    pictures.push_back(std::make_unique<Sprite::Picture>([&decoded, number] {
      ++decoded[number];
      return Bitmap{kSide, kSide, std::vector<std::uint8_t>(std::size_t(kSide) * kSide * 4, 255)};
    }));
  }
  // One picture a frame, so each leaves the one before it out of the screen.
  for (const auto& picture : pictures) camera.Take(Covering(*picture));
  // The one on the screen, and those left out within 32 MB.
  EXPECT_LE(camera.renderer().textures().size(), 1u + 8u);

  // However long they have been left out.
  camera.renderer().textures().DropLeftOut();
  // Number 10 was the last to be left out, so it is still held and not decoded again. Number 0 was
  // the first, has made room for later ones and is decoded a second time.
  camera.Take(Covering(*pictures[kPictures - 2]));
  EXPECT_EQ(decoded[kPictures - 2], 1);
  camera.Take(Covering(*pictures[0]));
  EXPECT_EQ(decoded[0], 2);
}

TEST(RendererTest, APictureShownAgainAndAgainOutlastsThoseShownOnceInTheMemoryOfThoseLeftOut) {
  Camera camera(kCanvas, 0.1f);
  constexpr int kSide = 1000;
  std::atomic<int> decoded = 0;
  // Without a counter for the levels, `decoded` tells of the hub alone.
  const auto picture = [](std::atomic<int>* count) {
    return std::make_unique<Sprite::Picture>([count] {
      if (count) ++*count;
      return Bitmap{kSide, kSide, std::vector<std::uint8_t>(std::size_t(kSide) * kSide * 4, 255)};
    });
  };
  const auto hub = picture(&decoded);
  std::vector<std::unique_ptr<Sprite::Picture>> levels;
  const auto level = [&] {
    levels.push_back(picture(nullptr));
    camera.Take(Covering(*levels.back()));
  };
  camera.Take(Covering(*hub));
  level();
  // This second showing is what sets the hub apart from the levels, which are shown once each.
  camera.Take(Covering(*hub));
  // 4 MB each, far beyond what those left out may hold, and each more lately seen than the hub.
  for (int shown = 0; shown < 12; ++shown) level();
  // Twelve levels are 48 MB against the 32 that may be held. Dropping whatever was seen longest
  // ago would have taken the hub first, and this frame would decode it again.
  camera.Take(Covering(*hub));
  EXPECT_EQ(decoded, 1);
  EXPECT_LE(camera.renderer().textures().size(), 1u + 8u);
}

TEST(RendererTest, APictureShownThroughALayerIsNotDroppedAsLeftOut) {
  Camera camera(kCanvas, 0.1f);
  ASSERT_TRUE(camera.renderer().composing());
  std::atomic<int> decoded = 0;
  const Sprite::Picture still([&] {
    ++decoded;
    return Bitmap{1, 1, {250, 0, 0, 128}};
  });
  // A new 4 MB picture each frame, moving over the still ones, soon fills what those left out may hold.
  constexpr int kFrames = 30, kSide = 1000;
  // Keeps the passing pictures alive to the end, so that room has to be made by dropping their
  // textures and not by their going away.
  std::vector<std::unique_ptr<Sprite::Picture>> passing;
  int layers = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    passing.push_back(std::make_unique<Sprite::Picture>([] {
      return Bitmap{kSide, kSide, std::vector<std::uint8_t>(std::size_t(kSide) * kSide * 4, 255)};
    }));
    DrawList list;
    // Two quads of one picture with unchanging keys. Once they are a layer, the layer is drawn in
    // the picture's place, and that must still count as the picture being on the screen.
    AddQuad(list, still, {{-300, -600}, {300, 600}}, 255, 1);
    AddQuad(list, still, {{-200, -500}, {200, 500}}, 255, 2);
    AddQuad(list, *passing.back(), {{0, 0}, {10.0f + frame, 10}}, 255, 100 + frame);
    list.parts[0].key = frame;
    camera.Take(list);
    layers += camera.renderer().lastFrame().layers;
  }
  // More than half of the frames must use a layer, or the count below would prove nothing about
  // layers.
  EXPECT_GT(layers, kFrames / 2);
  EXPECT_EQ(decoded, 1);
}

TEST(RendererTest, APictureThatTheCoverHidesIsMadeReadyBeforeItOpens) {
  Camera camera(kCanvas, 0.1f);
  ASSERT_TRUE(camera.renderer().composing());
  TextureCache& textures = camera.renderer().textures();
  const FlatTexture cover({20, 20, 20, 255});
  HeldPicture room({0, 200, 0, 255});
  const auto frame = [&](bool covered) {
    DrawList list;
    AddQuad(list, room.texture, kWholeCanvas, 255, 1);
    if (covered) {
      // The cover notes how many indices come before it, 6 here, which are those it hides. It has
      // to be added before its own quad, or it would count itself as hidden.
      list.covers.push_back({kWholeCanvas, &cover, static_cast<int>(list.indices.size())});
      AddQuad(list, cover, kWholeCanvas, 255, 2);
    }
    return GreenAt(camera.Take(list), 36, 64);
  };

  textures.SetCovered(true);
  EXPECT_EQ(frame(true), 20);
  EXPECT_FALSE(textures.Ready());
  room.released.set_value();
  // The picture is under the cover in all these frames, so it has to be made ready without a pixel
  // of it being seen.
  for (int at = 0; at < 100 && !textures.Ready(); ++at) frame(true);
  EXPECT_TRUE(textures.Ready());
  EXPECT_FALSE(textures.OnItsWay(room.texture));
  textures.SetCovered(false);
  // The first open frame already shows the room.
  EXPECT_EQ(frame(false), 200);
}

TEST(RendererTest, APictureUnderAnOpaquePanelIsMadeReadyAndKeptForWhenThePanelGoes) {
  Camera camera(kCanvas, 0.1f);
  ASSERT_TRUE(camera.renderer().composing());
  TextureCache& textures = camera.renderer().textures();
  const FlatTexture panel({20, 20, 20, 255});
  std::atomic<int> decoded = 0;
  const Sprite::Picture room([&] {
    ++decoded;
    Bitmap green{300, 600, {}};
    for (int pixel = 0; pixel < green.width * green.height; ++pixel)
      green.pixels.insert(green.pixels.end(), {0, 200, 0, 255});
    return green;
  });
  int frames = 0;
  // Here the texture cache is not told of a cover, so it is the opaque panel in the list alone
  // that hides the room.
  const auto frame = [&](bool underPanel) {
    DrawList list;
    AddQuad(list, room, {{-200, -200}, {200, 200}}, 255, 1);
    if (underPanel) {
      list.covers.push_back({kWholeCanvas, &panel, static_cast<int>(list.indices.size())});
      AddQuad(list, panel, kWholeCanvas, 255, 2);
    }
    // Something on the panel moves, so that the whole is never one still layer.
    list.parts[0].key = ++frames;
    return GreenAt(camera.Take(list), 36, 64);
  };

  EXPECT_EQ(frame(true), 20);
  // It is on the screen, though hidden, so it is not dropped as one left out before it is uploaded.
  textures.DropLeftOut();
  // The panel shows unbroken in each frame while the room is on its way.
  for (int at = 0; at < 100 && textures.OnItsWay(room); ++at) EXPECT_EQ(frame(true), 20);
  EXPECT_FALSE(textures.OnItsWay(room));
  EXPECT_EQ(frame(false), 200);
  // One decoding from the first hidden frame to the shown one: neither the drop nor the panel's
  // going cost another.
  EXPECT_EQ(decoded, 1);
}

/// The whole canvas, once.
DrawList Filling(const Texture& texture) {
  DrawList list{.indices = {0, 1, 2, 0, 2, 3}, .batches = {{&texture, kWholeCanvas, 0, 6}}};
  // The texture's v runs down while y runs up, so the lower corners have v = 1.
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
    // Counts pixels through the whole picture, two at a time. This makes columns because both
    // widths used are even, so each row starts with black. Alpha stays at 255.
    for (std::size_t pixel = 0; pixel < bitmap.pixels.size() / 4; pixel += 2)
      std::fill_n(bitmap.pixels.begin() + pixel * 4, 3, 0);
    return bitmap;
  };
  Camera camera(kCanvas, 0.1f);
  // The canvas is 72 by 128 pixels, so the first is drawn at 504 / 72 = 7 texels a pixel and the
  // second at one.
  const Sprite::Picture small([&] { return stripes(504, 896); }), whole([&] { return stripes(72, 128); });
  const Bitmap smooth = camera.Take(Filling(small)), sharp = camera.Take(Filling(whole));
  for (const int x : {3, 30, 61}) {
    // Taking the nearest texel would give 0 or 255, and the mean of black and white is 127.5.
    EXPECT_NEAR(RedAt(smooth, x, 64), 128, 12) << x;
    // One of two neighbours is black and the other white, so together they make 255.
    EXPECT_EQ(RedAt(sharp, x, 64) + RedAt(sharp, x + 1, 64), 255) << x;
  }

  // First drawn at its own size, then at a seventh: smooth a few frames later.
  const Sprite::Picture shrinking([&] { return stripes(504, 896); });
  DrawList large = Filling(shrinking);
  // Seven times the canvas is 504 pixels across, one for each texel, most of them outside the
  // picture.
  for (Vertex& corner : large.vertices) corner.position = corner.position * 7.0f;
  camera.Take(large);
  Bitmap shrunk;
  // The smooth version may come some frames late, so the loop stops when it shows. If it never
  // does, the check after the loop fails.
  for (int frame = 0; frame < 200; ++frame) {
    shrunk = camera.Take(Filling(shrinking));
    if (std::abs(RedAt(shrunk, 30, 64) - 128) < 12) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_NEAR(RedAt(shrunk, 3, 64), 128, 12);
}

/// A picture whose every texel differs from its neighbours, so that each mipmap looks unlike the others.
Bitmap Speckled(int width, int height) {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* texel = bitmap.pixels.data() + (std::size_t(y) * width + x) * 4;
      // Unsigned, so that the products may wrap around.
      const unsigned hash = (unsigned(x) * 73856093u) ^ (unsigned(y) * 19349663u);
      texel[0] = std::uint8_t(hash >> 3);
      texel[1] = std::uint8_t(hash >> 11);
      texel[2] = std::uint8_t((x * 5 + y * 3) & 255);
    }
  }
  return bitmap;
}

/// The whole picture, centred, drawn at `texels` a pixel both ways, at 2 pixels a unit.
DrawList Shrunk(const Texture& texture, Vec2 size, float texels) {
  // The picture takes size / texels pixels, and half of that lies to either side. A unit is half a
  // pixel at the camera's scale of 0.5, hence the last division: 504 texels at 3.5 are 144 pixels,
  // 72 to a side, or 144 units.
  const Vec2 half = size / texels / 2.0f / 0.5f;
  DrawList list{.indices = {0, 1, 2, 0, 2, 3}, .batches = {{&texture, kWholeCanvas, 0, 6}}};
  for (const auto& [corner, uv] : {std::pair{Vec2(-half.x, -half.y), Vec2(0, 1)},
                                   {Vec2(half.x, -half.y), Vec2(1, 1)},
                                   {Vec2(half.x, half.y), Vec2(1, 0)},
                                   {Vec2(-half.x, half.y), Vec2(0, 0)}}) {
    list.vertices.push_back({corner, 255, 255, 255, 255, uv});
  }
  return list;
}

int TextureWidth(Camera& camera, const Texture& texture) {
  int width = 0;
  SDL_QueryTexture(camera.renderer().textures().Get(texture), nullptr, nullptr, &width, nullptr);
  return width;
}

// A pixel counts once however many of its channels differ, and a difference of 1 is let pass as
// rounding. Both pictures must have the same size.
int PixelsApart(const Bitmap& one, const Bitmap& other) {
  int apart = 0;
  for (std::size_t pixel = 0; pixel < one.pixels.size(); pixel += 4) {
    for (int channel = 0; channel < 4; ++channel) {
      if (std::abs(one.pixels[pixel + channel] - other.pixels[pixel + channel]) > 1) {
        ++apart;
        break;
      }
    }
  }
  return apart;
}

TEST(RendererTest, APictureDrawnSmallLooksTheSameFromTheFirstMipmapItSamplesAndWholeOnceDrawnLarger) {
  struct Case {
    int width, height;
    float texels;
    /// Of the texture made for a picture first drawn so small.
    int textureWidth;
  };
  // At 3.5 texels a pixel the texture starts from the half-size mipmap, 504 / 2 = 252 or 781 / 2 =
  // 390 rounded down. At 7.3 and 5.1 it starts from the quarter, 195 and 83. At 2.2 it is still
  // made whole.
  for (const auto& [width, height, texels, textureWidth] :
       {Case{504, 896, 3.5f, 252}, Case{781, 1021, 3.5f, 390}, Case{781, 1021, 7.3f, 195},
        Case{333, 517, 5.1f, 83}, Case{781, 1021, 2.2f, 781}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height << " at " << texels);
    const Vec2 size(width, height);
    // A camera of its own for each case, so that no texture is left from the one before.
    Camera camera(kCanvas, 0.5f);
    // Made whole with all its mipmaps, as it is first drawn only a little small.
    const Sprite::Picture whole([w = width, h = height] { return Speckled(w, h); });
    camera.Take(Shrunk(whole, size, 2.2f));
    ASSERT_EQ(TextureWidth(camera, whole), width);
    const Bitmap expected = camera.Take(Shrunk(whole, size, texels));

    // The same pixels in a picture of its own, so the size of its texture is decided by this first
    // drawing and not by that of `whole`.
    const Sprite::Picture small([w = width, h = height] { return Speckled(w, h); });
    const Bitmap drawn = camera.Take(Shrunk(small, size, texels));
    EXPECT_EQ(TextureWidth(camera, small), textureWidth);
    EXPECT_EQ(PixelsApart(drawn, expected), 0);

    // Drawn larger, it samples finer mipmaps again, and then its own pixels.
    for (const float larger : {texels / 2.0f, 1.0f}) {
      SCOPED_TRACE(larger);
      const Bitmap finer = camera.Take(Shrunk(small, size, larger));
      EXPECT_EQ(PixelsApart(finer, camera.Take(Shrunk(whole, size, larger))), 0);
    }
    // Having been drawn at its own size, it has a whole texture now, even if it began with a
    // smaller one.
    EXPECT_EQ(TextureWidth(camera, small), width);
  }
}

TEST(MipmapsTest, EachIsTheRoundedMeanOfTheFourPixelsUnderItOddAndSingleSidesIncluded) {
  // Odd sides, a single row, a single column and the smallest square. 7 by 5 goes to 3 by 2 and
  // then to 1 by 1.
  for (const auto& [width, height] : {std::pair{7, 5}, {6, 1}, {1, 6}, {2, 2}, {13, 9}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    // The brightest channels beside others, where sums could spill into a neighbour.
    Bitmap picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    // As pixels have four bytes, full brightness at each third byte falls on another channel from
    // pixel to pixel.
    for (std::size_t at = 0; at < picture.pixels.size(); ++at)
      picture.pixels[at] = at % 3 == 0 ? 255 : std::uint8_t(at * 2654435761u >> 11);
    const std::vector<Bitmap> levels = Mipmaps(picture, 8);
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.back().width * levels.back().height, 1);
    const Bitmap* larger = &picture;
    for (const Bitmap& level : levels) {
      ASSERT_EQ(level.width, std::max(larger->width / 2, 1));
      ASSERT_EQ(level.height, std::max(larger->height / 2, 1));
      // Repeats the last row or column past the edge. For 6 by 1 the lower row is the upper one
      // again, so the mean is that of two pixels, each counted twice.
      const auto at = [&](int x, int y, int channel) {
        return larger->pixels[(std::size_t(std::min(y, larger->height - 1)) * larger->width +
                               std::min(x, larger->width - 1)) *
                                  4 +
                              channel];
      };
      for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
          for (int channel = 0; channel < 4; ++channel) {
            const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                            at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
            // Adding 2 rounds to the nearest, halves up: three of 255 and one of 1 sum to 766, and
            // 768 / 4 = 192 for 191.5.
            ASSERT_EQ(level.pixels[(std::size_t(y) * level.width + x) * 4 + channel], (sum + 2) / 4)
                << x << "," << y << " channel " << channel;
          }
        }
      }
      // The next level is checked against this one and not against the picture, as each is made
      // from rounded values.
      larger = &level;
    }
  }
}

}  // namespace
