#pragma once

#include "core/Singletons.h"

/// The guide's entrance: the notebook swings in from the lower left while the hub dims.
class UIElement_CaseNavigationAnim final : public BaseBehaviour {
 public:
  static constexpr float AnimTime = 0.5f;

  Ref<Image> bgImage;
  Ref<Node> content;

  void PlayForward(Action onComplete);

 private:
  Sequence _sequence;

  FIELDS(BaseBehaviour, bgImage, content)
};
