#pragma once

#include "platform/scene/Node.h"

/// Start is the left or the top.
enum class StackAlign { Start, Center, End };
ENUM_NAMES(StackAlign, Start, Center, End)

/// Lines its active children up from left to right or top to bottom. Across that axis each keeps its own
/// anchors and position.
class Stack final : public Component {
 public:
  Axis axis = Axis::Vertical;
  StackAlign align = StackAlign::Center;
  float spacing = 0;
  Edges padding;
  /// Makes its node as long as its children need, and no shorter than `minLength`.
  bool fit = false;
  float minLength = 0;

  void OnLayout() override;

  FIELDS(Component, axis, align, spacing, padding, fit, minLength)
};

/// Gives its active children equal cells, filled row by row from the top and centred from side to side.
class Grid final : public Component {
 public:
  int columns = 2;
  Vec2 cellSize{100};
  Vec2 spacing{0};
  Edges padding;
  /// Makes its node as high as its rows need.
  bool fit = false;

  void OnLayout() override;

  FIELDS(Component, columns, cellSize, spacing, padding, fit)
};

/// Keeps its node out of its parent's stack or grid.
class IgnoreLayout final : public Component {};
