#pragma once

#include <vector>

#include "platform/ui/Button.h"

class ToggleGroup;

/// A switch that a click flips. In a group, exactly the one last switched on is on.
class Toggle : public Control {
 public:
  Signal<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  /// The others of its group go off before it tells of going on.
  void SetOn(bool on);
  void SetGroup(ToggleGroup& group);

  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnCreate() override;

 private:
  bool _isOn = false;
  /// Shown while it is on.
  OptionalRef<Node> _checkmark;
  Ref<ToggleGroup> _group;

  FIELDS(Control, _isOn, _checkmark)
};

/// Keeps one of its toggles on at a time.
class ToggleGroup final : public Component {
 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> _toggles;
};
