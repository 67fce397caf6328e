/*
 * Clamps the value and stretches the fill's right anchor to it.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

REGISTER_TYPE(Slider);

void Slider::SetValue(float value) {
  _value = std::clamp(value, 0.0f, 1.0f);
  _fillRect->SetAnchorMax({_value, _fillRect->anchorMax().y});
}
