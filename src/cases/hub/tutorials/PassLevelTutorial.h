#pragma once

#include "core/ui/widgets/TutorialOverlay.h"

/// Shows the way to the next case, once the first has been solved. It takes no touches.
class PassLevelTutorial final : public TutorialOverlay {
 public:
  Ref<Image> ivArrow;
  Ref<Node> content;

  void UpdatePosition(Node& target) { PlaceOn(*content, target); }
  void PlayExitAnim() { FadeOutAndDestroy(); }

 protected:
  void OnStart() override;

  FIELDS(TutorialOverlay, ivArrow, content)
};
