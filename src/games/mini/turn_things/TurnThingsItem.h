#pragma once

#include "core/Singletons.h"
#include "games/mini/PieceGrip.h"

/// One thing in the pile, which can be dragged aside.
class TurnThingsItem final : public BaseBehaviour, public DragHandler {
 public:
  Ref<Image> image;
  Ref<Button> button;
  /// The area that it can't be dragged out of.
  Ref<Node> table;
  /// Raised at every step of a drag.
  Signal<> onDrag;

  void Init(Ref<Sprite> sprite, float angle);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;

  PieceGrip _grip;

  FIELDS(BaseBehaviour, image, button)
};
