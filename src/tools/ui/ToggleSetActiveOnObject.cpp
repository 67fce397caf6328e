/*
 * Keeps two optional nodes in opposite states by listening to the toggle. OnCreate must run before
 * OnShow, which reads the toggle found there.
 */
#include "tools/ui/ToggleSetActiveOnObject.h"

using Sablecrest::ToggleSetActiveOnObject;
REGISTER_TYPE(ToggleSetActiveOnObject);

void ToggleSetActiveOnObject::OnCreate() {
  _toggle = node().GetComponent<Toggle>();
  _toggle->onValueChanged.Connect(this, [this](bool on) { Apply(on); });
}

void ToggleSetActiveOnObject::Apply(bool on) {
  if (objectDisplayedWhenEnabled) objectDisplayedWhenEnabled->SetActive(on);
  if (objectDisplayedWhenDisable) objectDisplayedWhenDisable->SetActive(!on);
}
