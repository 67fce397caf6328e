#pragma once

#include <vector>

#include "host/sdl/TextureCache.h"
#include "host/sdl/Viewport.h"

/// Draws the engine's triangles into a window, on the graphics card where there is one.
class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Window& window);

  /// The window's size in real pixels.
  Vec2 OutputSize() const;
  void Draw(const DrawList& list, const Viewport& viewport);
  /// What has been drawn and not yet presented.
  Bitmap ReadPixels() const;
  void Present() { SDL_RenderPresent(_renderer.get()); }
  TextureCache& textures() { return _textures; }
  const TextureCache& textures() const { return _textures; }

 private:
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Viewport& viewport);
  void Grade(const ColorGrade& grade, const SDL_Rect& area);

  Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
  TextureCache _textures;
  std::vector<SDL_Vertex> _vertices;
};

/// The pixels that a rectangle of the world covers.
SDL_Rect PixelsOf(const Rect& world, const Viewport& viewport);
