/*
 * Writes the placements of a node's children along an axis or into cells, reading the children
 * afresh at each layout. With `fit`, the node's own length is set first.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

REGISTER_TYPE(Stack);
REGISTER_TYPE(Grid);
REGISTER_TYPE(IgnoreLayout);

namespace {

std::vector<Node*> LaidOutChildren(const Node& parent) {
  std::vector<Node*> children;
  for (int i = 0; i < parent.childCount(); ++i) {
    Node& child = parent.child(i);
    if (child.active() && !child.GetComponent<IgnoreLayout>()) children.push_back(&child);
  }
  return children;
}

}  // namespace

void Stack::OnLayout() {
  const bool down = axis == Axis::Vertical;
  const int along = static_cast<int>(axis);
  const std::vector<Node*> children = LaidOutChildren(node());

  float needed = down ? padding.top + padding.bottom : padding.left + padding.right;
  for (const Node* child : children)
    needed += child->sizeDelta()[along] + (child == children.front() ? 0 : spacing);
  if (fit) node().SetLength(axis, std::max(needed, minLength));

  // With `fit` this is read after the length was set. `align` counts 0, 1, 2, so of 40 spare units
  // Start puts 0, Center 20 and End 40 before the first child. A negative spare makes centred
  // children stick out equally at both ends.
  const float spare = node().size()[along] - needed;
  float cursor = (down ? padding.top : padding.left) + spare * static_cast<float>(align) / 2;
  for (Node* child : children) {
    Placement placement = child->placement();
    const float length = placement.sizeDelta[along];
    // Both anchors go to the start edge, so `sizeDelta` alone is the child's length.
    placement.anchorMin[along] = placement.anchorMax[along] = down ? 1 : 0;
    // Positions grow upwards, so a column counts down: cursor 10, length 50 and pivot 0.5 give
    // -35.
    placement.position[along] =
        down ? -cursor - length * (1 - placement.pivot.y) : cursor + length * placement.pivot.x;
    child->SetPlacement(placement);
    cursor += length + spacing;
  }
}

void Grid::OnLayout() {
  const std::vector<Node*> children = LaidOutChildren(node());
  const int count = static_cast<int>(children.size());
  const int perRow = std::max(columns, 1);
  const Vec2 pitch = cellSize + spacing;
  // Rows round up: 5 children in 2 columns take 3. No gap follows the last cell, so without
  // children this is negative, hence the `max` below.
  const Vec2 used = pitch * Vec2(perRow, (count + perRow - 1) / perRow) - spacing;
  if (fit) node().SetLength(Axis::Vertical, std::max(used.y, 0.0f) + padding.top + padding.bottom);

  const Vec2 firstCorner{(padding.left - padding.right - used.x) / 2, -padding.top - cellSize.y};
  for (int i = 0; i < count; ++i) {
    Placement placement = children[i]->placement();
    placement.anchorMin = placement.anchorMax = {0.5f, 1};
    placement.sizeDelta = cellSize;
    placement.position = firstCorner + pitch * Vec2(i % perRow, -(i / perRow)) + cellSize * placement.pivot;
    children[i]->SetPlacement(placement);
  }
}
