/*
 * Reads colours from hex text and does the longer rectangle and affine map calculations.
 */
#include "platform/base/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

float Length(Vec2 v) { return std::sqrt(SquaredLength(v)); }

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits mean full alpha: "#ff8000" becomes 0xff8000ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Rect Rect::Intersection(const Rect& other) const {
  // Rectangles that do not overlap give a max below min, which empty() reports.
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 half = rect.size() * 0.5f;
  // Absolute values find the farthest corner without mapping all four: a 4 by 2 rectangle turned
  // by 90 degrees gets a 2 by 4 box.
  const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y),
                   std::abs(x.y * half.x) + std::abs(y.y * half.y)};
  const Vec2 center = Point(rect.center());
  return {center - reach, center + reach};
}

std::optional<Affine> Affine::Inverse() const {
  const float determinant = x.x * y.y - y.x * x.y;
  if (std::abs(determinant) < 1e-10f) return std::nullopt;
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Chosen so that the inverse sends the old origin back to zero.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}
