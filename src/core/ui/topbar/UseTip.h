#pragma once

#include "core/Singletons.h"

/// The amount just spent, which floats away and destroys itself.
class UseTip final : public BaseBehaviour {
 public:
  void Play(int value, Action animCompleteAction);

 private:
  Ref<Label> tvText;
  Ref<CanvasGroup> canvasGroup;

  FIELDS(BaseBehaviour, tvText, canvasGroup)
};
