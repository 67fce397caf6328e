#pragma once

#include "bake/scenes/Artwork.h"

namespace bake {

/// A drawing of one thing, perhaps mirrored, turned or recoloured, to be shown in a square.
struct Illustration {
  Svg drawing;
  bool flip = false;
  double turn = 0;
  double hue = 0;

  /// The thing as large as fits in a square of `pixels`.
  Artwork Square(int pixels) const;
};

}  // namespace bake
