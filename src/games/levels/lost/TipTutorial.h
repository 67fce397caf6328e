#pragma once

#include "core/ui/widgets/TutorialOverlay.h"

/// The first level's second step: an arrow at the hint button.
class TipTutorial final : public TutorialOverlay {
 public:
  Ref<Node> ivArrow;

  void PlayExitAnim(Action onComplete) { FadeOutAndDestroy(std::move(onComplete)); }

 protected:
  void OnCreate() override;

  FIELDS(TutorialOverlay, ivArrow)
};
