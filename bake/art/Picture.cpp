/*
 * Keeps a bitmap in a cairo image surface, which the picture owns. Decoding, cropping and resizing
 * each make a new transparent `Picture`, take a `Painter` for it and paint the source through
 * that. Their result thus has the one pixel format that `Pixels` and the methods built on it rely
 * on.
 */
#include "bake/art/Picture.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace bake {

Picture::Picture(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
  // cairo reports a failed creation by the surface's status, not by a null pointer. The size is
  // checked as well because cairo accepts zero; cropping to the empty box of a blank picture
  // therefore throws here.
  if (width <= 0 || height <= 0 || cairo_surface_status(Surface()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("a picture cannot be " + std::to_string(width) + " x " + std::to_string(height));
  }
}

Picture Picture::FromPng(std::string_view bytes) {
  // cairo pulls the file in pieces; the view shrinks from the front and so remembers how far it
  // has been read.
  const auto read = [](void* source, unsigned char* out, unsigned length) {
    auto& rest = *static_cast<std::string_view*>(source);
    if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(out), length));
    return CAIRO_STATUS_SUCCESS;
  };
  const decltype(_surface) decoded(cairo_image_surface_create_from_png_stream(read, &bytes),
                                   cairo_surface_destroy);
  if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("not a PNG");

  // An opaque file decodes to another pixel format; painting it brings it to ours.
  Picture picture(cairo_image_surface_get_width(decoded.get()),
                  cairo_image_surface_get_height(decoded.get()));
  const Painter painter = picture.Paint();
  cairo_set_source_surface(painter.get(), decoded.get(), 0, 0);
  cairo_paint(painter.get());
  return picture;
}

int Picture::Width() const { return cairo_image_surface_get_width(Surface()); }
int Picture::Height() const { return cairo_image_surface_get_height(Surface()); }

Painter Picture::Paint() { return {cairo_create(Surface()), cairo_destroy}; }

std::span<uint32_t> Picture::Pixels() {
  const auto pixels = std::as_const(*this).Pixels();
  // Or cairo would go on believing that a surface it never drew on is clear.
  cairo_surface_mark_dirty(Surface());
  return {const_cast<uint32_t*>(pixels.data()), pixels.size()};
}

std::span<const uint32_t> Picture::Pixels() const {
  // Flushing completes pending drawing before the memory is read. An ARGB32 row takes exactly four
  // bytes per pixel, so width times height covers the pixels without gaps.
  cairo_surface_flush(Surface());
  return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Surface())),
          static_cast<size_t>(Width()) * Height()};
}

bool Picture::IsOpaque() const {
  return std::ranges::all_of(Pixels(), [](uint32_t pixel) { return pixel >> 24 == 0xff; });
}

PixelBox Picture::VisibleBounds(int threshold) const {
  const auto pixels = Pixels();
  const int width = Width(), height = Height();
  // `right` and `bottom` lie one past the last visible pixel: visible columns 2 to 5 give left 2,
  // right 6 and width 4. A `right` still at 0 means that nothing was visible.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (static_cast<int>(pixels[y * width + x] >> 24) <= threshold) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right > 0 ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

Picture Picture::Cropped(const PixelBox& box) const {
  Picture result(box.width, box.height);
  const Painter painter = result.Paint();
  // The negative offset brings the box's corner to the origin of the result.
  cairo_set_source_surface(painter.get(), Surface(), -box.x, -box.y);
  cairo_paint(painter.get());
  return result;
}

Picture Picture::Resized(int width, int height) const {
  Picture result(width, height);
  const Painter painter = result.Paint();
  // The scale must be set before the source, which is fixed to the coordinates in force when it is
  // set.
  cairo_scale(painter.get(), static_cast<double>(width) / Width(), static_cast<double>(height) / Height());
  cairo_set_source_surface(painter.get(), Surface(), 0, 0);
  // Without padding, the edges of an opaque picture would fade.
  cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
  cairo_paint(painter.get());
  return result;
}

}  // namespace bake
