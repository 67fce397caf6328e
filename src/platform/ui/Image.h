#pragma once

#include "platform/assets/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Painter.h"

/// How a sprite meets a rectangle of another shape. A sprite with a border is nine-sliced when stretched.
enum class ImageFit { Stretch, Contain, Cover };
ENUM_NAMES(ImageFit, Stretch, Contain, Cover)

/// Which way `fillAmount` uncovers an image: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };
ENUM_NAMES(FillMethod, None, Horizontal, Vertical, Radial)

/// Shows a sprite or, when `solid`, a flat colour. With neither it is an unseen area that takes touches.
class Image : public Graphic {
 public:
  /// Above 0, the sprite's pixels that are less opaque than this take no touches.
  float alphaHitThreshold = 0;

  const Ref<Sprite>& sprite() const { return _sprite; }
  void SetSprite(Ref<Sprite> sprite) { Change(_sprite, std::move(sprite)); }
  void SetSolid(bool solid) { Change(_solid, solid); }
  /// Gives the node the sprite's own size.
  void SetNativeSize();

  void SetFillMethod(FillMethod method) { Change(_fillMethod, method); }
  float fillAmount() const { return _fillAmount; }
  /// Kept within 0..1.
  void SetFillAmount(float amount);

  void OnPaint(Painter& painter) override;
  Touch TestTouch(Vec2 point, const Rect& rect) const override;

 protected:
  /// A last say on the image's polygons, one after another, before they are drawn.
  virtual void ModifyMesh(std::span<Painter::Corner> /*polygon*/, int /*firstVertex*/) const {}

 private:
  class Mesh;

  /// Where the whole sprite lies when it is fitted to `rect`.
  Rect SpriteRect(const Rect& rect) const;

  Ref<Sprite> _sprite;
  bool _solid = false;
  ImageFit _fit = ImageFit::Stretch;
  FillMethod _fillMethod = FillMethod::None;
  float _fillAmount = 1;

  FIELDS(Graphic, _sprite, _solid, _fit, _fillMethod, _fillAmount, alphaHitThreshold)
};
