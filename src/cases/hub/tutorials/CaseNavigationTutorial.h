#pragma once

#include "core/ui/widgets/TutorialOverlay.h"

/// Shuts off the hub and points at the guide button, until that has been tapped once.
class CaseNavigationTutorial final : public TutorialOverlay {
 public:
  Ref<Image> ivArrow;

  void PlayExitAnim(Action onComplete) { FadeOutAndDestroy(std::move(onComplete)); }

 protected:
  void OnStart() override;

  FIELDS(TutorialOverlay, ivArrow)
};
