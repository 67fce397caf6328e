/*
 * Measures the part of a convex polygon inside a rectangle by cutting away what lies beyond each
 * side in turn, then summing cross products over the corners that remain. Polygons wholly outside
 * or wholly inside skip the cutting.
 */
#include "platform/device/Coverage.h"

#include <array>
#include <cmath>

namespace {

/// A triangle or quad clipped by four sides has at most eight corners.
constexpr std::size_t kMostCorners = 12;

struct Polygon {
  std::array<Vec2, kMostCorners> corners;
  std::size_t count = 0;

  void Add(Vec2 corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
};

/// Keeps the part where `inside` holds, `distance` being positive there.
template <class Distance>
Polygon Cut(const Polygon& polygon, Distance distance) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const Vec2 from = polygon.corners[i], to = polygon.corners[(i + 1) % polygon.count];
    const float a = distance(from), b = distance(to);
    if (a >= 0) kept.Add(from);
    // The signs differ here, so `a - b` can't be zero. With distances 3 and -1 the edge is crossed
    // 3/4 of the way along.
    if ((a >= 0) != (b >= 0)) kept.Add(from + (to - from) * (a / (a - b)));
  }
  return kept;
}

float Area(std::span<const Vec2> corners) {
  float twice = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  // The sum's sign follows the winding, which `abs` drops. A unit square sums to 2 or -2, so its
  // area is 1.
  return std::abs(twice) / 2;
}

}  // namespace

float ClippedArea(std::span<const Vec2> polygon, const Rect& clip) {
  if (polygon.size() < 3 || clip.empty()) return 0;
  Rect bounds{polygon[0], polygon[0]};
  for (const Vec2 corner : polygon) {
    bounds = {{std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)},
              {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)}};
  }
  if (bounds.Intersection(clip).empty()) return 0;
  // A rectangle that holds both extreme corners holds the whole polygon, so nothing needs cutting.
  if (clip.Contains(bounds.min) && clip.Contains(bounds.max)) return Area(polygon);

  Polygon cut;
  for (const Vec2 corner : polygon) cut.Add(corner);
  cut = Cut(cut, [&](Vec2 p) { return p.x - clip.min.x; });
  cut = Cut(cut, [&](Vec2 p) { return clip.max.x - p.x; });
  cut = Cut(cut, [&](Vec2 p) { return p.y - clip.min.y; });
  cut = Cut(cut, [&](Vec2 p) { return clip.max.y - p.y; });
  return Area(std::span(cut.corners).first(cut.count));
}
