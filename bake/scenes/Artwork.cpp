/*
 * Wraps a painting function in a blob keyed by its ingredients and format; nothing is painted yet.
 */
#include "bake/scenes/Artwork.h"

namespace bake {

Blob Artwork::Encoded(ImageFormat format) const {
  const bool png = format == ImageFormat::Png;
  // The function is copied, since it may run after this artwork is gone.
  return Blob(Recipe("artwork 1", key, png ? "png" : "jpeg"), where,
              [paint = paint, png] { return png ? paint().EncodePng() : paint().EncodeJpeg(); });
}

Sprite Artwork::ToSprite(double width, double height, ImageFormat format) const {
  return {.image = Encoded(format), .format = format, .width = width, .height = height};
}

}  // namespace bake
