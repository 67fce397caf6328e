#pragma once

#include "core/ui/widgets/TutorialOverlay.h"
#include "platform/ui/Image.h"

/// Points at the portrait of the first suspect ever met.
class PrisonerTutorial final : public TutorialOverlay {
 public:
  Ref<Image> ivArrow;
  Ref<Node> content;

  void UpdatePosition(Node& target);
  void PlayExitAnim() { FadeOutAndDestroy(); }

 protected:
  void OnStart() override;

  FIELDS(TutorialOverlay, ivArrow, content)
};
