#pragma once

#include <array>
#include <optional>

#include "bake/art/Svg.h"
#include "bake/core/Blob.h"

namespace bake {

enum class ImageFormat { Png, Jpeg };

/// An encoded picture and its size in canvas units.
struct Sprite {
  Blob image;
  ImageFormat format = ImageFormat::Png;
  double width = 0, height = 0;
  /// Left, bottom, right, top: the edges that keep their size when the sprite is stretched.
  std::optional<std::array<double, 4>> border;

  /// The whole drawing at `scale` pixels per unit.
  static Sprite FromSvg(const Svg& svg, double scale, ImageFormat format = ImageFormat::Png);
};

}  // namespace bake
