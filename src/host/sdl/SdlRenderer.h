#pragma once

#include <span>
#include <vector>

#include "host/sdl/TextureCache.h"
#include "host/sdl/Viewport.h"

/// What the last picture cost.
struct FrameStats {
  /// The pixels that its triangles covered, each as often as it was drawn over, their clips applied.
  double shadedPixels = 0;
  double windowPixels = 0;
  int triangles = 0;

  /// How many times over the window was shaded.
  double overdraw() const { return windowPixels > 0 ? shadedPixels / windowPixels : 0; }
};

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
  const FrameStats& lastFrame() const { return _lastFrame; }

 private:
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Viewport& viewport);
  void Grade(const ColorGrade& grade, const SDL_Rect& area);

  void Count(std::span<const SDL_Vertex> triangles, const SDL_Rect& clip);

  Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
  TextureCache _textures;
  std::vector<SDL_Vertex> _vertices;
  FrameStats _frame, _lastFrame;
};

/// The pixels that a rectangle of the world covers.
SDL_Rect PixelsOf(const Rect& world, const Viewport& viewport);
