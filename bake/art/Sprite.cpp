/*
 * Pairs the work of rendering and encoding a drawing with a recipe of what the bytes depend on:
 * text, scale and format.
 */
#include "bake/art/Sprite.h"

namespace bake {

Sprite Sprite::FromSvg(const Svg& svg, double scale, ImageFormat format) {
  const bool jpeg = format == ImageFormat::Jpeg;
  const Blob image(Recipe("sprite 1", svg.text, scale, jpeg), svg.where, [svg, scale, jpeg] {
    const Picture picture = svg.Render(scale);
    return jpeg ? picture.EncodeJpeg() : picture.EncodePng();
  });
  return {image, format, svg.width, svg.height};
}

}  // namespace bake
