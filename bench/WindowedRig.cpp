/*
 * Puts a real window behind the rig's screen, shows draw lists in it and works out overdraw from a
 * list's geometry. The constructor hands the window to the rig through a hook that holds this
 * object's address, so the object must stay where it was made. Overdraw sums the area of each
 * triangle inside its batch's clip and divides by the window's pixels.
 */
#include "bench/WindowedRig.h"

#include <array>
#include <span>

#include "host/storage/Settings.h"
#include "platform/device/Coverage.h"

WindowedRig::WindowedRig()
    : _window(std::make_shared<SdlWindow>(
          Settings::Read(DistFolder() / "settings.json")["productName"].ToText())) {
  rig.options.adjustDevice = [this](Device& device) { device.screen = _window; };
  rig.options.canvasHeight = _window->CanvasSize().y;
  rig.options.pixelsPerUnit = _window->PixelsPerUnit();
  rig.options.checksLayout = false;
}

void WindowedRig::Show(const DrawList& list) {
  _window->Measure();
  _window->Show(list);
}

double WindowedRig::Overdraw(const DrawList& list) const {
  const Vec2 window = WindowSize();
  const Viewport viewport(CanvasSize(), window);
  double shaded = 0;
  for (const DrawList::Batch& batch : list.batches) {
    const SDL_Rect clip = PixelsOf(batch.clip, viewport);
    if (SDL_RectEmpty(&clip)) continue;
    const Rect pixels{{clip.x, clip.y}, {clip.x + clip.w, clip.y + clip.h}};
    const std::span indices = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
    // Three indices make a triangle; one or two left over at the end are passed over.
    for (std::size_t at = 0; at + 3 <= indices.size(); at += 3) {
      const std::array<Vec2, 3> corners{viewport.ToPixel(list.vertices[indices[at]].position),
                                        viewport.ToPixel(list.vertices[indices[at + 1]].position),
                                        viewport.ToPixel(list.vertices[indices[at + 2]].position)};
      shaded += ClippedArea(corners, pixels);
    }
  }
  // A grade counts as one more pass over the canvas.
  if (list.grade) {
    const SDL_Rect canvas = PixelsOf(viewport.canvas(), viewport);
    shaded += static_cast<double>(canvas.w) * canvas.h;
  }
  return shaded / (window.x * window.y);
}
