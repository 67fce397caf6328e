#pragma once

#include "host/sdl/SdlRenderer.h"

/// The real renderer on a window that no display shows.
class Camera {
 public:
  /// With `composing` false, the renderer draws everything every time.
  Camera(Vec2 canvas, float pixelsPerUnit, bool composing = true);

  Bitmap Take(const DrawList& list);
  SdlRenderer& renderer() { return _renderer; }

 private:
  Vec2 _canvas;
  SdlSubsystem _video;
  Handle<SDL_Window, SDL_DestroyWindow> _window;
  SdlRenderer _renderer;
};
