/*
 * Darkens a graphic on press and restores its colour on release, remembering both in between.
 */
#include "platform/ui/Button.h"

REGISTER_TYPE(Button);

namespace {

constexpr float kPressedShade = 0.85f;

/// Alpha stays out of it, since a fade may be running.
void Tint(Graphic& graphic, Color color, float shade) {
  graphic.SetColor({color.r * shade, color.g * shade, color.b * shade, graphic.alpha()});
}

}  // namespace

void Control::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  // The chosen graphic is kept so that release restores this same one, even if `targetGraphic` or
  // `interactable` changes meanwhile.
  _darkened = targetGraphic ? targetGraphic.get() : node().GetComponent<Graphic>();
  if (!_darkened) return;
  _restingColor = _darkened->color();
  Tint(*_darkened, _restingColor, kPressedShade);
}

void Control::OnPointerUp(const PointerEvent&) {
  if (_darkened) Tint(*_darkened, _restingColor, 1);
  _darkened = nullptr;
}
