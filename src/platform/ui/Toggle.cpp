/*
 * Ties each toggle's checkmark to its state and lets a grouped toggle switch the others off
 * through the list they share.
 */
#include "platform/ui/Toggle.h"

REGISTER_TYPE(Toggle);
REGISTER_TYPE(ToggleGroup);

void Toggle::OnCreate() {
  if (_checkmark) _checkmark->SetActive(_isOn);
}

void Toggle::SetOn(bool on) {
  if (on == _isOn) return;
  _isOn = on;
  if (_checkmark) _checkmark->SetActive(on);
  if (on && _group) {
    // The loop walks a copy, since handlers run by the other toggles may change the group's list.
    for (const Ref<Toggle>& other : std::vector(_group->_toggles)) {
      if (other && other != this) other->SetOn(false);
    }
  }
  onValueChanged.Emit(on);
}

void Toggle::SetGroup(ToggleGroup& group) {
  if (_group) std::erase(_group->_toggles, this);
  _group = &group;
  group._toggles.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // In a group a click can only switch on, so clicking the toggle that is on changes nothing.
  if (interactable) SetOn(_group || !_isOn);
}
