#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/device/DrawList.h"

/// A picture with its natural size in canvas units. It is decoded only when it is drawn or touched.
class Sprite final : public Asset {
 public:
  /// `decode` gives the pixels each time they are needed, or throws.
  Sprite(Vec2 size, Edges border, std::function<Bitmap()> decode);
  /// A sprite of one unit per pixel from a picture file. Throws `DataError` when it does not decode.
  static std::unique_ptr<Sprite> FromFile(std::string file);

  Vec2 size() const { return _size; }
  /// The rim that keeps its size when the sprite is stretched.
  Edges border() const { return _border; }
  const Texture& texture() const { return _texture; }
  /// The opacity at a fraction of its width and height, from the bottom-left.
  float AlphaAt(Vec2 fraction) const;

 private:
  struct LazyTexture final : Texture {
    std::shared_ptr<const Bitmap> Pixels() const override;

    std::function<Bitmap()> decode;
    mutable bool broken = false;
  };

  Vec2 _size;
  Edges _border;
  LazyTexture _texture;
  mutable std::shared_ptr<const Bitmap> _touchPixels;
};
