/*
 * Pairs a sprite's size with a function that decodes its pixels on demand. Drawing asks the
 * picture for pixels, while `AlphaAt` decodes once and keeps only the opacity.
 */
#include "platform/assets/Sprite.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/App.h"

Sprite::Picture::Picture(std::function<Bitmap()> decode)
    : _decoder([decode = std::move(decode),
                broken = std::make_shared<std::atomic<bool>>(false)]() -> std::shared_ptr<const Bitmap> {
        if (*broken) return nullptr;
        try {
          return std::make_shared<const Bitmap>(decode());
        } catch (const DataError& error) {
          if (!broken->exchange(true)) Log::Error(error.what());
          return nullptr;
        }
      }) {}

Sprite::Sprite(Vec2 size, Edges border, std::function<Bitmap()> decode)
    : _size(size), _border(border), _texture(std::move(decode)) {}

std::unique_ptr<Sprite> Sprite::FromFile(std::string file) {
  auto decode = [images = app().device().images, file = std::move(file)] { return images->Decode(file); };
  // Decoded once here for the size, and so that a failure reaches the caller. These pixels are
  // then dropped.
  const Bitmap bitmap = decode();
  return std::make_unique<Sprite>(Vec2(bitmap.width, bitmap.height), Edges{}, std::move(decode));
}

float Sprite::AlphaAt(Vec2 fraction) const {
  if (!_touchMask) {
    auto mask = std::make_unique<AlphaMask>();
    if (const std::shared_ptr<const Bitmap> bitmap = _texture.Pixels()) {
      mask->width = bitmap->width;
      mask->height = bitmap->height;
      mask->alpha.resize(static_cast<std::size_t>(bitmap->width) * bitmap->height);
      for (std::size_t pixel = 0; pixel < mask->alpha.size(); ++pixel)
        mask->alpha[pixel] = bitmap->pixels[pixel * 4 + 3];
    }
    // Kept even when empty, so a picture without pixels is not asked again and counts as
    // transparent.
    _touchMask = std::move(mask);
  }
  const AlphaMask& mask = *_touchMask;
  if (mask.alpha.empty() || !Rect{Vec2(0), Vec2(1)}.Contains(fraction)) return 0;
  const int x = std::min(static_cast<int>(fraction.x * mask.width), mask.width - 1);
  // Rows run from the top while fractions run from the bottom. At 100 rows, 0 gives 100, which is
  // held to 99, the last row.
  const int y = std::min(static_cast<int>((1 - fraction.y) * mask.height), mask.height - 1);
  return mask.alpha[static_cast<std::size_t>(y) * mask.width + x] / 255.0f;
}
