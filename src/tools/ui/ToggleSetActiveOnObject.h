#pragma once

#include "platform/ui/Toggle.h"

namespace Sablecrest {

/// Shows one node while the toggle beside it is on, and another while it is off.
class ToggleSetActiveOnObject final : public Component {
 public:
  OptionalRef<Node> objectDisplayedWhenEnabled;
  OptionalRef<Node> objectDisplayedWhenDisable;

 protected:
  void OnCreate() override;
  void OnShow() override { Apply(_toggle->isOn()); }

 private:
  void Apply(bool on);

  Ref<Toggle> _toggle;

  FIELDS(Component, objectDisplayedWhenEnabled, objectDisplayedWhenDisable)
};

}  // namespace Sablecrest
