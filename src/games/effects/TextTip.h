#pragma once

#include "core/Singletons.h"
#include "platform/Engine.h"

/// A banner whose text crosses the screen, resting in the middle. It destroys itself.
class TextTip final : public BaseBehaviour {
 public:
  Ref<Image> ivBg;
  Ref<Label> tvText;

  void Play(std::string text, Action completeAction);

  FIELDS(BaseBehaviour, ivBg, tvText)
};
