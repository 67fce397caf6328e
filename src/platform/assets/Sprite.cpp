#include "platform/assets/Sprite.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/App.h"

Sprite::Sprite(Vec2 size, Edges border, std::function<Bitmap()> decode) : _size(size), _border(border) {
  _texture.decode = std::move(decode);
}

std::unique_ptr<Sprite> Sprite::FromFile(std::string file) {
  auto decode = [images = app().device().images, file = std::move(file)] { return images->Decode(file); };
  const Bitmap bitmap = decode();
  return std::make_unique<Sprite>(Vec2(bitmap.width, bitmap.height), Edges{}, std::move(decode));
}

float Sprite::AlphaAt(Vec2 fraction) const {
  if (!_touchPixels) _touchPixels = _texture.Pixels();
  if (!_touchPixels || !Rect{Vec2(0), Vec2(1)}.Contains(fraction)) return 0;
  const Bitmap& bitmap = *_touchPixels;
  const int x = std::min(static_cast<int>(fraction.x * bitmap.width), bitmap.width - 1);
  const int y = std::min(static_cast<int>((1 - fraction.y) * bitmap.height), bitmap.height - 1);
  return bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4 + 3] / 255.0f;
}

std::shared_ptr<const Bitmap> Sprite::LazyTexture::Pixels() const {
  if (broken) return nullptr;
  try {
    return std::make_shared<const Bitmap>(decode());
  } catch (const DataError& error) {
    Log::Error(error.what());
    broken = true;
    return nullptr;
  }
}
