#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"

enum class Axis { Horizontal, Vertical };
ENUM_NAMES(Axis, Horizontal, Vertical)

/// Where a node lies within its parent. Anchors and pivot are fractions of the parent's and its own size.
struct Placement {
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  /// The pivot's offset from its place between the anchors.
  Vec2 position{0};
  /// Added to the span of the anchors.
  Vec2 sizeDelta{100};
  Vec2 scale{1};
  /// Degrees anticlockwise.
  float rotation = 0;
  /// Degrees about the horizontal axis; at 90 the node is seen edge-on.
  float tilt = 0;

  /// The node's rectangle around its pivot.
  Rect RectIn(const Rect& parent) const;
  Vec2 AnchorPointIn(const Rect& parent) const;
  Affine ToParent(const Rect& parent) const;
  bool operator==(const Placement&) const = default;
};
