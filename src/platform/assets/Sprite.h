#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/device/DrawList.h"

/// A picture with its natural size in canvas units. It is decoded only when it is drawn or touched, and keeps
/// no pixels of its own but an alpha mask for touches.
class Sprite final : public Asset {
 public:
  /// A sprite's texture. Its pixels can be decoded on any thread, even after the sprite has gone.
  class Picture final : public Texture {
   public:
    /// Gives the pixels, or null when they can't be had (logged once).
    using Decoder = std::function<std::shared_ptr<const Bitmap>()>;

    explicit Picture(std::function<Bitmap()> decode);

    std::shared_ptr<const Bitmap> Pixels() const override { return _decoder(); }
    const Decoder& decoder() const { return _decoder; }
    /// Whether its sprite is kept for the run, as the resources are: a copy of it is then worth keeping too.
    bool lasting() const { return _lasting; }
    void SetLasting() { _lasting = true; }

   private:
    Decoder _decoder;
    bool _lasting = false;
  };

  /// `decode` gives the pixels each time they are needed, or throws. Any thread may call it.
  Sprite(Vec2 size, Edges border, std::function<Bitmap()> decode);
  /// A sprite of one unit per pixel from a picture file. Throws `DataError` when it does not decode.
  static std::unique_ptr<Sprite> FromFile(std::string file);

  Vec2 size() const { return _size; }
  /// The rim that keeps its size when the sprite is stretched.
  Edges border() const { return _border; }
  const Texture& texture() const { return _texture; }
  Picture& picture() { return _texture; }
  /// The opacity at a fraction of its width and height, from the bottom-left.
  float AlphaAt(Vec2 fraction) const;

 private:
  /// The opacity of each pixel, top row first.
  struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
  };

  Vec2 _size;
  Edges _border;
  Picture _texture;
  mutable std::unique_ptr<const AlphaMask> _touchMask;
};
