#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

/// What buttons and toggles share: they can be switched off, and darken while pressed.
class Control : public Component, public PressHandler, public ClickHandler {
 public:
  bool interactable = true;
  /// Darkened while the control is pressed.
  OptionalRef<Graphic> targetGraphic;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  Ref<Graphic> _darkened;
  Color _restingColor;

  FIELDS(Component, interactable, targetGraphic)
};

/// Raises `onClick` when a graphic on its node or below it is clicked.
class Button : public Control {
 public:
  Signal<> onClick;

  void OnPointerClick(const PointerEvent&) override {
    if (interactable) onClick.Emit();
  }
};
