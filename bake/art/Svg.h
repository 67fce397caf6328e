#pragma once

#include <string>

#include "bake/art/Picture.h"
#include "bake/core/Diagnostics.h"

namespace bake {

/// A drawing that refers to nothing outside itself, so that its text is all a recipe needs of it.
struct Svg {
  std::string text;
  double width = 0, height = 0;
  Location where;

  /// The whole drawing at `scale` pixels per unit. Throws `ContentError`.
  Picture Render(double scale) const;
  /// The part inside `window`, stretched over the given number of pixels. Throws `ContentError`.
  Picture Render(const Box& window, int pixelWidth, int pixelHeight) const;
};

}  // namespace bake
