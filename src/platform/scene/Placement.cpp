/*
 * Works out a node's rectangle and its transform into the parent from the parent's rectangle,
 * keeping nothing between calls.
 */
#include "platform/scene/Placement.h"

#include <cmath>

Rect Placement::RectIn(const Rect& parent) const {
  // In a parent 400 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 380.
  const Vec2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
  return {-size * pivot, size * (1.0f - pivot)};
}

Vec2 Placement::AnchorPointIn(const Rect& parent) const {
  return parent.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

Affine Placement::ToParent(const Rect& parent) const {
  Affine map{{scale.x, 0}, {0, scale.y}, AnchorPointIn(parent) + position};
  if (rotation != 0) {
    const Vec2 turn{std::cos(rotation * kRadiansPerDegree), std::sin(rotation * kRadiansPerDegree)};
    map.x = turn * scale.x;
    map.y = Vec2(-turn.y, turn.x) * scale.y;
  }
  // Comes after the rotation, so it shortens the node's own vertical axis, to half at 60 degrees.
  if (tilt != 0) map.y *= std::cos(tilt * kRadiansPerDegree);
  return map;
}
