#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

/// Tells when a finger goes down on a graphic of its node or below it.
class PressArea final : public Component, public PressHandler {
 public:
  Signal<> onDown;

  void OnPointerDown(const PointerEvent&) override { onDown.Emit(); }
};
