#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string_view>

using Vec2 = glm::vec2;

inline constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float SquaredLength(Vec2 v) { return Dot(v, v); }
float Length(Vec2 v);

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);
  bool operator==(const Color&) const = default;
};

/// A distance for each side of a rectangle. Templates write one number, [horizontal, vertical] or all four.
struct Edges {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool operator==(const Edges&) const = default;
};

/// An upright rectangle, y up: `min` is its bottom-left corner.
struct Rect {
  Vec2 min{0}, max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// The point at a fraction of the width and height.
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  Rect Grown(Edges by) const { return {min - Vec2(by.left, by.bottom), max + Vec2(by.right, by.top)}; }
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// A 2D affine map: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  /// The upright box around a mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  /// None for a map that flattens the plane, such as a scale of 0.
  std::optional<Affine> Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }
};
