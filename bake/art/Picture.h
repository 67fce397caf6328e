#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace bake {

/// A rectangle in an SVG's units, y down.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

/// A rectangle of whole pixels, y down.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

/// Owns a cairo drawing context.
using Painter = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

/// Pixels in a cairo surface (premultiplied ARGB), transparent at first.
class Picture {
 public:
  Picture(int width, int height);
  static Picture FromPng(std::string_view bytes);

  int Width() const;
  int Height() const;
  cairo_surface_t* Surface() const { return _surface.get(); }
  Painter Paint();
  /// Row after row, without padding.
  std::span<uint32_t> Pixels();
  std::span<const uint32_t> Pixels() const;

  bool IsOpaque() const;
  /// The smallest box around the pixels whose alpha exceeds `threshold`; empty when there are none.
  PixelBox VisibleBounds(int threshold = 0) const;
  /// What lies outside the picture is transparent.
  Picture Cropped(const PixelBox& box) const;
  Picture Resized(int width, int height) const;

  /// Transparent pixels take the colour of their visible neighbours, so that filtering leaves no dark fringe.
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 88) const;

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> _surface;
};

}  // namespace bake
