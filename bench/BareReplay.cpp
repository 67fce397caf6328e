/*
 * Replays a draw list through SDL's own geometry calls, and separately tells which lists bring
 * something new to upload. Draw converts the vertices to pixels once, then issues the batches in
 * order, fetching textures from a cache that is filled on first use. The cache and NewTextures
 * both identify a picture by its address and revision, so a changed texture counts as a new one.
 */
#include "bench/BareReplay.h"

#include <algorithm>

BareReplay::BareReplay(Vec2 canvas, Vec2 pixels)
    : _window(SDL_CreateWindow("Bare replay", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               static_cast<int>(pixels.x), static_cast<int>(pixels.y), 0)),
      _renderer(_window ? SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr),
      _viewport(canvas, pixels) {
  // Without a window the renderer is null too, so this one check covers both failures.
  if (!_renderer) throw SdlError("Can't open the bare window");
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

void BareReplay::Draw(const DrawList& list) {
  SDL_Renderer* renderer = _renderer.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0xff);
  SDL_RenderClear(renderer);
  _vertices.clear();
  for (const Vertex& vertex : list.vertices) {
    const Vec2 pixel = _viewport.ToPixel(vertex.position);
    // SDL rejects geometry with texture coordinates outside 0 to 1, hence the clamp.
    _vertices.push_back({{pixel.x, pixel.y},
                         {vertex.r, vertex.g, vertex.b, vertex.a},
                         {std::clamp(vertex.uv.x, 0.0f, 1.0f), std::clamp(vertex.uv.y, 0.0f, 1.0f)}});
  }
  for (const DrawList::Batch& batch : list.batches) {
    // The canvas's y points up and the window's down, so the clip's top left corner comes from its
    // greatest y.
    const Vec2 from = _viewport.ToPixel({batch.clip.min.x, batch.clip.max.y});
    const Vec2 to = _viewport.ToPixel({batch.clip.max.x, batch.clip.min.y});
    const SDL_Rect clip{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x),
                        static_cast<int>(to.y - from.y)};
    SDL_RenderSetClipRect(renderer, &clip);
    // Indices count from the start of the whole list, so every batch gets all the vertices and its
    // own run of indices.
    SDL_RenderGeometry(renderer, batch.texture ? TextureOf(*batch.texture) : nullptr, _vertices.data(),
                       static_cast<int>(_vertices.size()), list.indices.data() + batch.firstIndex,
                       batch.indexCount);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderPresent(renderer);
}

SDL_Texture* BareReplay::TextureOf(const Texture& texture) {
  // A new key makes an empty entry here. It stays empty while the texture has no pixels, so the
  // next call tries again, and the batch is drawn in its vertex colours alone.
  TextureHandle& copy = _textures[{&texture, texture.Revision()}];
  if (copy) return copy.get();
  const auto bitmap = texture.Pixels();
  if (!bitmap) return nullptr;
  copy.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                               bitmap->width, bitmap->height));
  SDL_UpdateTexture(copy.get(), nullptr, bitmap->pixels.data(), bitmap->width * 4);
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
  return copy.get();
}

bool NewTextures::In(const DrawList& list) {
  bool found = false;
  for (const DrawList::Batch& batch : list.batches) {
    // `|=` does not stop at the first find, so the textures of later batches are remembered too.
    if (batch.texture) found |= _seen.emplace(batch.texture, batch.texture->Revision()).second;
  }
  return found;
}
