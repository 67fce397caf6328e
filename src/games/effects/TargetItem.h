#pragma once

#include "core/Singletons.h"
#include "platform/Engine.h"

/// A numbered picture that can be clicked once.
class TargetItem final : public BaseBehaviour, public ClickHandler {
 public:
  int index = 0;
  Signal<int> onItemClick;

  void Init(int itemIndex) { index = itemIndex; }
  void OnPointerClick(const PointerEvent& event) override;
};
