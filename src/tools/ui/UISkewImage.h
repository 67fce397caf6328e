/*
 * Stores one offset per corner of an image and adds it to the mesh in ModifyMesh. The setters hand
 * the field and its new value to Change instead of assigning directly.
 */
#pragma once

#include "platform/ui/Image.h"

namespace Sablecrest {

/// An image whose four corners can be moved.
class UISkewImage final : public Image {
 public:
  Vec2 offsetLowerLeft() const { return _offsetLowerLeft; }
  void SetOffsetLowerLeft(Vec2 offset) { Change(_offsetLowerLeft, offset); }
  Vec2 offsetUpperLeft() const { return _offsetUpperLeft; }
  void SetOffsetUpperLeft(Vec2 offset) { Change(_offsetUpperLeft, offset); }
  Vec2 offsetUpperRight() const { return _offsetUpperRight; }
  void SetOffsetUpperRight(Vec2 offset) { Change(_offsetUpperRight, offset); }
  Vec2 offsetLowerRight() const { return _offsetLowerRight; }
  void SetOffsetLowerRight(Vec2 offset) { Change(_offsetLowerRight, offset); }

 protected:
  void ModifyMesh(std::span<Painter::Corner> polygon, int firstVertex) const override;

 private:
  // Offsets are added to the corner positions and so share their units; all zero leaves the
  // image's shape alone.
  Vec2 _offsetLowerLeft{0}, _offsetUpperLeft{0}, _offsetUpperRight{0}, _offsetLowerRight{0};

  FIELDS(Image, _offsetUpperLeft, _offsetUpperRight, _offsetLowerLeft, _offsetLowerRight)
};

}  // namespace Sablecrest
