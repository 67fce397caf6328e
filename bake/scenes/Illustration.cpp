#include "bake/scenes/Illustration.h"

#include <cairo.h>

#include "bake/scenes/Effects.h"
#include "bake/scenes/Geometry.h"

namespace bake {
namespace {

/// The thing may fill only part of its drawing, so that is rendered larger than the square it is fitted to.
constexpr int kOversampling = 3;
constexpr int kMostSourcePixels = 1400;

Picture Transformed(const Picture& source, bool flip, double turn) {
  const double width = source.Width();
  const double height = source.Height();
  // An even margin keeps a mirror image or a quarter turn on whole pixels, and so as sharp as the original.
  const int side = source.Width() + 2 * Round((std::hypot(width, height) - width) / 2);
  Picture result(side, side);
  const Painter painter = result.Paint();
  cairo_translate(painter.get(), side / 2.0, side / 2.0);
  cairo_rotate(painter.get(), Radians(turn));
  cairo_scale(painter.get(), flip ? -1 : 1, 1);
  Draw(painter.get(), source, {-width / 2, -height / 2, width, height});
  return result;
}

}  // namespace

Artwork Illustration::Square(int pixels) const {
  return {Recipe("illustration 2", drawing.text, flip ? "flipped" : "", turn, hue, pixels), drawing.where,
          [*this, pixels] {
            const int sourcePixels = std::min(pixels * kOversampling, kMostSourcePixels);
            Picture source = drawing.Render(sourcePixels / std::max(drawing.width, drawing.height));
            if (flip || turn != 0) source = Transformed(source, flip, turn);
            Picture square = Fitted(source, pixels, pixels / 30);
            if (hue != 0) RotateHue(square, hue);
            return square;
          }};
}

}  // namespace bake
