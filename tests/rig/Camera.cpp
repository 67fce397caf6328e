/*
 * Draws a list with the real renderer in an offscreen window and reads the picture back.
 */
#include "rig/Camera.h"

namespace {

// Called while the video subsystem's argument is worked out, so the hints are set before SDL
// starts video. The override priority wins over a driver named in the environment.
Uint32 OffscreenVideo() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_INIT_VIDEO;
}

SDL_Window* OpenWindow(Vec2 pixels) {
  SDL_Window* window = SDL_CreateWindow("", 0, 0, std::lround(pixels.x), std::lround(pixels.y), 0);
  if (!window) throw SdlError("Can't open an offscreen window");
  return window;
}

}  // namespace

Camera::Camera(Vec2 canvas, float pixelsPerUnit, bool composing)
    : _canvas(canvas),
      _video(OffscreenVideo()),
      _window(OpenWindow(canvas * pixelsPerUnit)),
      _renderer(*_window, composing) {}

Bitmap Camera::Take(const DrawList& list) {
  _renderer.Draw(list, Viewport(_canvas, _renderer.OutputSize()));
  Bitmap picture = _renderer.ReadPixels();
  // Every fourth byte from index 3 is alpha; at 255 the picture is opaque.
  for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  return picture;
}
