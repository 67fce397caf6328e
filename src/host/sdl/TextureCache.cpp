#include "host/sdl/TextureCache.h"

#include <SDL2/SDL_opengl.h>

#include <utility>

#include "platform/base/Log.h"

namespace {

constexpr std::chrono::seconds kLongestIdle(30);
/// Leans towards the larger mipmap, which keeps ink outlines crisp.
constexpr float kMipmapBias = -0.6f;
/// Smaller ones would mix in the colour of transparent pixels far from any edge.
constexpr int kSmallestMipmap = 3;

template <class Function>
Function* FindGl(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  _hasMipmaps =
      std::string_view(info.name) == "opengl" && SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object");
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Copy& copy = _copies[&texture];
  if (!copy.source || copy.revision != texture.Revision()) {
    bool opaque = false;
    TextureHandle uploaded = Upload(texture, opaque);
    copy = {&texture, texture.Revision(), std::move(uploaded), opaque};
  }
  copy.inPicture = true;
  return copy.texture.get();
}

bool TextureCache::Opaque(const Texture& texture) const {
  const auto copy = _copies.find(&texture);
  return copy != _copies.end() && copy->second.texture && copy->second.opaque;
}

void TextureCache::Sweep() {
  const auto now = std::chrono::steady_clock::now();
  for (auto& [key, copy] : _copies) {
    if (std::exchange(copy.inPicture, false)) copy.lastDrawn = now;
  }
  std::erase_if(_copies, [&](const auto& item) {
    return !item.second.source || now - item.second.lastDrawn > kLongestIdle;
  });
}

TextureHandle TextureCache::Upload(const Texture& texture, bool& opaque) const {
  const std::shared_ptr<const Bitmap> bitmap = texture.Pixels();
  if (!bitmap) return nullptr;
  // Most pictures that are not opaque are transparent at their first pixel already.
  opaque = true;
  for (std::size_t alpha = 3; opaque && alpha < bitmap->pixels.size(); alpha += 4)
    opaque = bitmap->pixels[alpha] == 255;
  TextureHandle copy(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       bitmap->width, bitmap->height));
  if (!copy || SDL_UpdateTexture(copy.get(), nullptr, bitmap->pixels.data(), bitmap->width * 4) != 0) {
    Log::Error(SdlError("[Renderer] Can't make a texture").what());
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
  // A texture that has changed is an atlas, whose neighbouring parts would run together.
  if (_hasMipmaps && texture.Revision() == 0) AddMipmaps(*copy);
  return copy;
}

// SDL has none of its own, and without them art that is shown at under half its size looks ragged.
void TextureCache::AddMipmaps(SDL_Texture& texture) const {
  const auto generate = FindGl<void(GLenum)>("glGenerateMipmap");
  const auto set = FindGl<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  if (!generate || !set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  generate(GL_TEXTURE_2D);
  SDL_GL_UnbindTexture(&texture);
}
