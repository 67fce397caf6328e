#pragma once

#include <chrono>
#include <unordered_map>

#include "host/sdl/Sdl.h"
#include "platform/device/DrawList.h"

/// The renderer's copies of the textures in use.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& renderer);

  /// Null when the texture has no pixels to give.
  SDL_Texture* Get(const Texture& texture);
  /// Whether the copy that `Get` gave has no pixel that lets anything through.
  bool Opaque(const Texture& texture) const;
  /// Ends a picture: drops the copies of textures that are gone or have long been left out of the pictures.
  void Sweep();
  void Clear() { _copies.clear(); }
  std::size_t size() const { return _copies.size(); }

 private:
  struct Copy {
    Ref<const Texture> source;
    int revision = 0;
    TextureHandle texture;
    bool opaque = false;
    bool inPicture = false;
    std::chrono::steady_clock::time_point lastDrawn;
  };

  TextureHandle Upload(const Texture& texture, bool& opaque) const;
  void AddMipmaps(SDL_Texture& texture) const;

  SDL_Renderer& _renderer;
  bool _hasMipmaps = false;
  std::unordered_map<const Texture*, Copy> _copies;
};
