#pragma once

#include <algorithm>
#include <cmath>

#include "platform/base/Math.h"

/// Where the canvas lies on a surface: as large as fits, centred, with its top-left corner on a whole pixel.
/// Pixels count from the surface's top-left, y down.
class Viewport {
 public:
  Viewport(Vec2 canvas, Vec2 surface)
      : _canvas(canvas), _scale(std::min(surface.x / canvas.x, surface.y / canvas.y)) {
    const Vec2 margin = (surface - canvas * _scale) / 2.0f;
    _corner = {std::round(margin.x), std::round(margin.y)};
  }

  float pixelsPerUnit() const { return _scale; }
  /// In the world.
  Rect canvas() const { return {-_canvas / 2.0f, _canvas / 2.0f}; }
  Vec2 ToPixel(Vec2 world) const { return _corner + (world * kFlip + _canvas / 2.0f) * _scale; }
  Vec2 ToWorld(Vec2 pixel) const { return ((pixel - _corner) / _scale - _canvas / 2.0f) * kFlip; }
  bool operator==(const Viewport&) const = default;

 private:
  static constexpr Vec2 kFlip{1, -1};

  Vec2 _canvas;
  float _scale;
  Vec2 _corner;
};
