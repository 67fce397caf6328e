/*
 * Renders a drawing's text with librsvg onto a new `Picture`; the whole drawing is just the window
 * that covers all of it.
 */
#include "bake/art/Svg.h"

#include <librsvg/rsvg.h>

#include <cmath>

#include "bake/core/Owned.h"

namespace bake {

Picture Svg::Render(double scale) const {
  return Render({0, 0, width, height}, std::lround(width * scale), std::lround(height * scale));
}

Picture Svg::Render(const Box& window, int pixelWidth, int pixelHeight) const {
  // Comes before the picture is made, whose own error would not say where the drawing is.
  if (width <= 0 || height <= 0) throw ContentError(where, "the drawing needs a width and a height");
  Picture picture(pixelWidth, pixelHeight);
  const Painter painter = picture.Paint();
  // With a window 50 wide from x = 100 on 200 pixels, x = 125 lands at (125 - 100) * 4 = 100.
  cairo_scale(painter.get(), pixelWidth / window.width, pixelHeight / window.height);
  cairo_translate(painter.get(), -window.x, -window.y);

  GError* error = nullptr;
  const auto handle =
      Owned(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
  const RsvgRectangle viewport{0, 0, width, height};
  if (!handle || !rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error)) {
    throw ContentError(where, Owned(error, g_error_free)->message);
  }
  return picture;
}

}  // namespace bake
