/*
 * Checks ClippedArea against areas worked out by hand for polygons inside, across and outside a
 * ten by ten clip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/device/Coverage.h"

namespace {

TEST(CoverageTest, CountsOnlyWhatLiesInTheClip) {
  const Rect clip{{0, 0}, {10, 10}};
  struct Case {
    const char* what;
    std::vector<Vec2> polygon;
    float area;
  };
  // The diamond's diagonals of 14 give 14 * 14 / 2 = 98, and each of its four tips loses a
  // triangle 4 wide and 2 high.
  const Case cases[] = {
      {"inside", {{1, 1}, {5, 1}, {5, 5}}, 8},
      {"inside, wound the other way", {{1, 1}, {5, 5}, {5, 1}}, 8},
      {"half out on the left", {{-5, 0}, {5, 0}, {5, 10}, {-5, 10}}, 50},
      {"over every side", {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, 100},
      {"a diamond whose tips are cut", {{5, -2}, {12, 5}, {5, 12}, {-2, 5}}, 98 - 4 * 4},
      {"outside", {{11, 0}, {20, 0}, {20, 5}}, 0},
      {"flat", {{1, 1}, {5, 1}, {9, 1}}, 0},
  };
  for (const Case& test : cases) EXPECT_NEAR(ClippedArea(test.polygon, clip), test.area, 1e-3f) << test.what;
  EXPECT_EQ(ClippedArea(cases[0].polygon, Rect{}), 0);
}

}  // namespace
