/*
 * Composes pictures with cairo and changes or compares their packed pixels directly. Colours are
 * premultiplied, so a channel may not exceed its pixel's alpha. `Draw` and `Blur` are the base
 * from which the shadow, the halo and the fitting are made.
 */
#include "bake/scenes/Effects.h"

#include <cairo.h>

#include <array>
#include <vector>

#include "bake/scenes/Geometry.h"

namespace bake {
namespace {

/// Blue, green, red, alpha.
using Channels = std::array<int, 4>;

Channels Unpack(uint32_t pixel) {
  const auto channel = [pixel](int shift) { return static_cast<int>((pixel >> shift) & 0xff); };
  return {channel(0), channel(8), channel(16), channel(24)};
}

// Channels must lie within 0 to 255, or they would spill into their neighbours.
uint32_t Pack(const Channels& channels) {
  uint32_t pixel = 0;
  for (int i = 0; i < 4; ++i) pixel |= static_cast<uint32_t>(channels[i]) << (8 * i);
  return pixel;
}

/// Box-blurs each row of `from` into a column of `to`, so that two passes blur both ways.
void BlurTransposed(std::span<const uint32_t> from, std::span<uint32_t> to, int width, int height,
                    int radius) {
  const int count = 2 * radius + 1;
  for (int y = 0; y < height; ++y) {
    Channels sum{};
    const auto add = [&](int x, int sign) {
      // Beyond the ends the edge pixel repeats, so the borders do not fade.
      const Channels channels = Unpack(from[y * width + std::clamp(x, 0, width - 1)]);
      for (int i = 0; i < 4; ++i) sum[i] += sign * channels[i];
    };
    // Fills the window around x = 0. After that, one pixel leaves and one enters at each step, so
    // the cost per pixel does not grow with the radius.
    for (int x = -radius; x <= radius; ++x) add(x, 1);
    for (int x = 0; x < width; ++x) {
      Channels mean;
      // Adding the radius, half the count, rounds to nearest: with radius 1, a sum of 5 gives 6 /
      // 3 = 2 and a sum of 4 gives 5 / 3 = 1.
      for (int i = 0; i < 4; ++i) mean[i] = (sum[i] + radius) / count;
      to[x * height + y] = Pack(mean);
      add(x - radius, -1);
      add(x + radius + 1, 1);
    }
  }
}

Box Whole(const Picture& picture) { return {0, 0, double(picture.Width()), double(picture.Height())}; }

}  // namespace

// Leaves the painter's state as it found it and draws with the operator that the caller has set,
// which `Halo` relies on.
void Draw(cairo_t* painter, const Picture& picture, const Box& target) {
  cairo_save(painter);
  cairo_translate(painter, target.x, target.y);
  cairo_scale(painter, target.width / picture.Width(), target.height / picture.Height());
  cairo_set_source_surface(painter, picture.Surface(), 0, 0);
  // Without this, scaling would mix the edge pixels with the transparency outside the picture.
  cairo_pattern_set_extend(cairo_get_source(painter), CAIRO_EXTEND_PAD);
  cairo_rectangle(painter, 0, 0, picture.Width(), picture.Height());
  cairo_fill(painter);
  cairo_restore(painter);
}

void Draw(Picture& canvas, const Picture& picture, const Box& target) {
  Draw(canvas.Paint().get(), picture, target);
}

void Draw(Picture& canvas, const Picture& picture) { Draw(canvas, picture, Whole(canvas)); }

// The second call swaps width and height and so turns the picture upright again. Three box blurs
// in a row come close to a Gaussian one.
void Blur(Picture& picture, int radius) {
  const std::span pixels = picture.Pixels();
  std::vector<uint32_t> transposed(pixels.size());
  for (int pass = 0; pass < 3; ++pass) {
    BlurTransposed(pixels, transposed, picture.Width(), picture.Height(), radius);
    BlurTransposed(transposed, pixels, picture.Height(), picture.Width(), radius);
  }
}

void RotateHue(Picture& picture, double degrees) {
  // A rotation about the grey axis of the colour cube.
  const double cosine = std::cos(Radians(degrees));
  // The three weights add up to 1, so greys stay grey. At 120 degrees the cosine is -0.5 and both
  // `shared` and `skew` are 0.5, giving weights 0, 1 and 0: red turns into green.
  const double shared = (1 - cosine) / 3;
  const double skew = std::sin(Radians(degrees)) / std::numbers::sqrt3;
  for (uint32_t& pixel : picture.Pixels()) {
    const Channels from = Unpack(pixel);
    Channels to = from;
    for (int i = 0; i < 3; ++i) {
      const double mixed = (cosine + shared) * from[i] + (shared + skew) * from[(i + 1) % 3] +
                           (shared - skew) * from[(i + 2) % 3];
      // Rounding and strong colours can leave the valid range, which ends at alpha.
      to[i] = std::clamp(Round(mixed), 0, from[3]);
    }
    pixel = Pack(to);
  }
}

Picture WithShadow(const Picture& picture, double pixelsPerUnit) {
  Picture result(picture.Width(), picture.Height());
  {
    // The painter's scope closes before `Blur` works on the pixels themselves.
    const Painter painter = result.Paint();
    cairo_set_source_rgba(painter.get(), 0.04, 0.03, 0.08, 0.55);
    // At 4 pixels per unit the shadow falls 8 pixels right and 12 down, and is blurred by 8. The
    // result is no larger than the picture, so a shadow beyond its edge is cut off.
    cairo_mask_surface(painter.get(), picture.Surface(), 2 * pixelsPerUnit, 3 * pixelsPerUnit);
  }
  Blur(result, std::max(1, Round(2 * pixelsPerUnit)));
  Draw(result, picture);
  return result;
}

Picture Halo(const Picture& picture, double pixelsPerUnit) {
  Picture spread(picture.Width(), picture.Height());
  Draw(spread, picture);
  Blur(spread, Round(7 * pixelsPerUnit));

  Picture halo(picture.Width(), picture.Height());
  const Painter painter = halo.Paint();
  cairo_set_source_rgb(painter.get(), 1, 0.87, 0.5);
  // Coats add up: a coverage of 0.2 becomes 1 - 0.8^5, about 0.67, which strengthens the faint
  // outer blur.
  for (int coat = 0; coat < 5; ++coat) cairo_mask_surface(painter.get(), spread.Surface(), 0, 0);
  // Erases the glow where the picture itself is opaque, leaving only what surrounds it.
  cairo_set_operator(painter.get(), CAIRO_OPERATOR_DEST_OUT);
  Draw(painter.get(), picture, Whole(halo));
  return halo;
}

Picture Fitted(const Picture& picture, int side, int margin) {
  Picture square(side, side);
  const PixelBox visible = picture.VisibleBounds(8);
  // Nothing visible gives an empty square, and avoids dividing by zero below.
  if (visible.width == 0) return square;
  // The longer side fills the space between the margins. With side 100, margin 10 and 40 x 20
  // visible, the scale is 2, giving 80 x 40 at 10, 30.
  const double scale = double(side - 2 * margin) / std::max(visible.width, visible.height);
  // At least one pixel, so a very thin picture does not vanish.
  const int width = std::max(1, Round(visible.width * scale));
  const int height = std::max(1, Round(visible.height * scale));
  const int left = (side - width) / 2;
  const int top = (side - height) / 2;
  Draw(square, picture.Cropped(visible), {double(left), double(top), double(width), double(height)});
  return square;
}

double Difference(const Picture& a, const Picture& b) {
  constexpr int kClearly = 28;
  const std::span first = a.Pixels();
  const std::span second = b.Pixels();
  size_t differing = 0;
  // Reads both at the same index, so `b` needs at least as many pixels as `a`, and `a` at least
  // one.
  for (size_t i = 0; i < first.size(); ++i) {
    const auto alike = [](int x, int y) { return std::abs(x - y) < kClearly; };
    // A pixel counts once, however many channels differ: 27 apart in all four is alike, 28 in one
    // is not.
    differing += !std::ranges::equal(Unpack(first[i]), Unpack(second[i]), alike);
  }
  return double(differing) / double(first.size());
}

}  // namespace bake
