/*
 * Checks that a sprite decodes its picture at most once, even when that throws, and answers a
 * touch with the opacity of the pixel under it.
 */
#include <gtest/gtest.h>

#include "platform/assets/Sprite.h"

namespace {

TEST(SpriteTest, ATouchReadsItsPixelsOpacityFromOneDecoding) {
  int decoded = 0;
  // Top row: opaque, clear. Bottom row: half, opaque.
  const Sprite sprite({4, 4}, {}, [&] {
    ++decoded;
    return Bitmap{2, 2, {9, 9, 9, 255, 9, 9, 9, 0, 9, 9, 9, 128, 9, 9, 9, 255}};
  });
  // Touches count y upwards while bitmap rows run down, so 0.75 reads the top row.
  EXPECT_EQ(sprite.AlphaAt({0.25f, 0.75f}), 1);
  EXPECT_EQ(sprite.AlphaAt({0.75f, 0.75f}), 0);
  EXPECT_NEAR(sprite.AlphaAt({0.25f, 0.25f}), 128 / 255.0f, 1e-6);
  // An x of exactly 1 still reads the last column.
  EXPECT_EQ(sprite.AlphaAt({1, 0}), 1);
  EXPECT_EQ(sprite.AlphaAt({1.5f, 0.5f}), 0);
  EXPECT_EQ(decoded, 1);
}

TEST(SpriteTest, APictureThatDoesNotDecodeIsTriedOnceAndTakesNoTouch) {
  int tried = 0;
  const Sprite sprite({4, 4}, {}, [&]() -> Bitmap {
    ++tried;
    throw DataError("the picture is cut short");
  });
  EXPECT_EQ(sprite.texture().Pixels(), nullptr);
  EXPECT_EQ(sprite.AlphaAt({0.5f, 0.5f}), 0);
  EXPECT_EQ(static_cast<const Sprite::Picture&>(sprite.texture()).decoder()(), nullptr);
  EXPECT_EQ(tried, 1);
}

}  // namespace
