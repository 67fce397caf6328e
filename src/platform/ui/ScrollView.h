#pragma once

#include "platform/scene/Node.h"
#include "platform/ui/Pointer.h"

/// Lets the player move `content`, a child of its node, by drag and wheel. Its node is the viewport: give it
/// a `Mask`. Content that is smaller than the viewport rests at the top or left.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  /// Off, only code moves it.
  bool interactable = true;
  Ref<Node> content;

  Node& viewport() const { return node(); }
  /// (0, 0) shows the content's bottom-left corner and (1, 1) its top-right.
  Vec2 normalizedPosition() const;
  /// Also ends a glide.
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { _velocity = Vec2(0); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 position, float notches) override;
  void OnLayout() override { MoveBy(Vec2(0)); }
  Touch TestTouch(Vec2 point, const Rect& rect) const override;

 protected:
  void OnUpdate(float seconds) override;
  void OnHide() override;

 private:
  Rect ContentBounds() const;
  /// Moves the content as far as its edges allow.
  void MoveBy(Vec2 delta);

  bool _dragging = false;
  Vec2 _draggedThisFrame{0};
  Vec2 _velocity{0};

  FIELDS(Component, horizontal, vertical, interactable, content)
};
