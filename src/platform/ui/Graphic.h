#pragma once

#include "platform/scene/Node.h"

/// Something drawn in its node's rectangle, which may also take touches there.
class Graphic : public Component {
 public:
  /// Whether touches stop here.
  bool raycastTarget = true;
  /// How far beyond its rectangle it takes them.
  Edges touchMargin;

  Color color() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  float alpha() const { return _color.a; }
  void SetAlpha(float alpha) { Change(_color.a, alpha); }

  Touch TestTouch(Vec2 point, const Rect& rect) const override {
    return raycastTarget && rect.Grown(touchMargin).Contains(point) ? Touch::Takes : Touch::Ignores;
  }

 private:
  Color _color;

  FIELDS(Component, _color, raycastTarget, touchMargin)
};
