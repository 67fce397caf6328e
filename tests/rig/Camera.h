#pragma once

#include "host/sdl/SdlRenderer.h"

/// The real renderer on a window that no display shows.
class Camera {
 public:
  Camera(Vec2 canvas, float pixelsPerUnit);

  Bitmap Take(const DrawList& list);
  SdlRenderer& renderer() { return _renderer; }

 private:
  Vec2 _canvas;
  SdlSubsystem _video;
  Handle<SDL_Window, SDL_DestroyWindow> _window;
  SdlRenderer _renderer;
};
