#pragma once

#include "bake/art/Picture.h"

namespace bake {

/// Paints all of `picture` stretched over `target`, which is in the painter's units.
void Draw(cairo_t* painter, const Picture& picture, const Box& target);
void Draw(Picture& canvas, const Picture& picture, const Box& target);
/// Lays `picture` over the whole of `canvas`.
void Draw(Picture& canvas, const Picture& picture);

/// Close to a Gaussian blur with a deviation of `radius` pixels.
void Blur(Picture& picture, int radius);
void RotateHue(Picture& picture, double degrees);

/// The picture over the soft shadow that it casts down and to the right.
Picture WithShadow(const Picture& picture, double pixelsPerUnit);
/// A warm halo around the picture's outline, empty where the picture itself is.
Picture Halo(const Picture& picture, double pixelsPerUnit);

/// The visible part of `picture`, as large as fits in the middle of a square with `margin` pixels to spare.
Picture Fitted(const Picture& picture, int side, int margin);

/// The share of pixels, 0 to 1, that clearly differ between two pictures of one size.
double Difference(const Picture& a, const Picture& b);

}  // namespace bake
