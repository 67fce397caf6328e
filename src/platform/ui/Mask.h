#pragma once

#include "platform/scene/Node.h"

/// Cuts off what lies outside its node's rectangle, for the eye and for touches.
class Mask final : public Component {
 public:
  void OnPreparePaint(Painter& painter) const override;
  Touch TestTouch(Vec2 point, const Rect& rect) const override;
};
