/*
 * Renders rooms and drawings as JPEG sprites for dialogue backgrounds and cards. Each view chooses
 * a window in the source's units and a pixel size, and the sprite then gets its size in canvas
 * units.
 */
#include "bake/cases/write/Views.h"

#include "bake/scenes/Effects.h"

namespace bake {
namespace {

constexpr double kUprightWidth = 720;
constexpr double kUprightHeight = 1280;
// Pixels across 720 units, so 1.25 per unit and 1600 pixels down.
constexpr int kUprightPixels = 900;
constexpr double kCardPixelsPerUnit = 1.5;
/// The height in a room at which most of its things are.
constexpr double kEyeLevel = 580;

Artwork Strip(const Scene& scene, double width, double height, double pixelsPerUnit) {
  return scene.View(Room::Window(width, height, {0, kEyeLevel}), Round(width * pixelsPerUnit));
}

}  // namespace

Sprite UprightView(const Scene& scene, double focus) {
  return scene.View(Room::Window(kUprightWidth, kUprightHeight, {focus, 0}), kUprightPixels)
      .ToSprite(kUprightWidth, kUprightHeight, ImageFormat::Jpeg);
}

Sprite UprightView(const Svg& drawing) {
  // Only the drawing's text is hashed: raise the revision when the crop or the upright sizes
  // change.
  const Artwork view(Recipe("upright 1", drawing.text), drawing.where, [drawing] {
    // The smaller ratio gives the largest upright window that fits. A drawing of 1440 by 1280 has
    // ratios 2 and 1, so the window is 720 by 1280, from x 360 to 1080.
    const double scale = std::min(drawing.width / kUprightWidth, drawing.height / kUprightHeight);
    const Box window =
        Grown({drawing.width / 2, drawing.height / 2}, kUprightWidth * scale / 2, kUprightHeight * scale / 2);
    return drawing.Render(window, kUprightPixels, Round(kUprightPixels * kUprightHeight / kUprightWidth));
  });
  return view.ToSprite(kUprightWidth, kUprightHeight, ImageFormat::Jpeg);
}

Sprite WideView(const Scene& scene, double width, double height) {
  return Strip(scene, width, height, kCardPixelsPerUnit).ToSprite(width, height, ImageFormat::Jpeg);
}

Sprite BlurredWideView(const Scene& scene, double width, double height) {
  const Artwork sharp = Strip(scene, width, height, 0.5);
  // The sharp view's key carries its inputs into this one, but the blur strength is not hashed; a
  // new strength needs a new revision.
  const Artwork blurred(Recipe("blurred 1", sharp.key), sharp.where, [sharp] {
    Picture picture = sharp.paint();
    Blur(picture, 4);
    return picture;
  });
  return blurred.ToSprite(width, height, ImageFormat::Jpeg);
}

Sprite CloseView(const Scene& scene, double side) {
  constexpr double kHalf = 280;
  // Keeps the square inside the room's width: a focus of 100 moves to 280, so the window starts at
  // 0.
  const double x = std::clamp(scene.room().focus, kHalf, Room::kBounds.width - kHalf);
  return scene.View(Grown({x, kEyeLevel}, kHalf, kHalf), Round(side * kCardPixelsPerUnit))
      .ToSprite(side, side, ImageFormat::Jpeg);
}

}  // namespace bake
