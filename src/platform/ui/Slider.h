#pragma once

#include "platform/scene/Node.h"

/// Shows a value from 0 to 1 by stretching `fillRect` over that much of its parent's width.
class Slider final : public Component {
 public:
  float value() const { return _value; }
  void SetValue(float value);

 protected:
  void OnCreate() override { SetValue(_value); }

 private:
  float _value = 0;
  Ref<Node> _fillRect;

  FIELDS(Component, _value, _fillRect)
};
