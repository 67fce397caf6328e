/*
 * Points, boxes and the arithmetic on them for code that places, measures and crops things. A box
 * is kept as its top left corner and a size, so its far edges are worked out when needed, and
 * because y points down the bottom is the larger y.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "bake/art/Picture.h"

namespace bake {

/// A point in an SVG's units, y down.
struct Point {
  double x = 0, y = 0;
};

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
inline int Round(double value) { return static_cast<int>(std::lround(value)); }

constexpr double Right(const Box& box) { return box.x + box.width; }
constexpr double Bottom(const Box& box) { return box.y + box.height; }
constexpr Point Centre(const Box& box) { return {box.x + box.width / 2, box.y + box.height / 2}; }

constexpr Box Grown(const Box& box, double x, double y) {
  return {box.x - x, box.y - y, box.width + 2 * x, box.height + 2 * y};
}

// Points on an edge count as inside, so a box contains itself.
constexpr bool Contains(const Box& box, Point point) {
  return point.x >= box.x && point.x <= Right(box) && point.y >= box.y && point.y <= Bottom(box);
}

constexpr bool Contains(const Box& outer, const Box& inner) {
  return Contains(outer, Point{inner.x, inner.y}) && Contains(outer, Point{Right(inner), Bottom(inner)});
}

/// Has no positive area when the two do not overlap.
constexpr Box Intersection(const Box& a, const Box& b) {
  // Boxes spanning 0 to 10 and 15 to 20 give x = 15 and a width of 10 - 15 = -5.
  const double x = std::max(a.x, b.x);
  const double y = std::max(a.y, b.y);
  return {x, y, std::min(Right(a), Right(b)) - x, std::min(Bottom(a), Bottom(b)) - y};
}

// The comparison is strict, so boxes that merely share an edge do not overlap.
constexpr bool Overlap(const Box& a, const Box& b) {
  const Box shared = Intersection(a, b);
  return shared.width > 0 && shared.height > 0;
}

/// The smallest box of whole units around at least one point.
inline Box BoundsOf(std::span<const Point> points) {
  const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
  // The sizes are taken from the floored corner: x values from 1.2 to 3.5 give x = 1 and width 4 -
  // 1 = 3.
  const double x = std::floor(left.x);
  const double y = std::floor(top.y);
  return {x, y, std::ceil(right.x) - x, std::ceil(bottom.y) - y};
}

}  // namespace bake
