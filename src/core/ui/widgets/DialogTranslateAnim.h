#pragma once

#include "core/Singletons.h"

/// The entrance and exit of a dialog.
class DialogTranslateAnim final : public BaseBehaviour {
 public:
  /// Dims what lies behind the dialog.
  Ref<Image> maskImage;
  /// The dialog's body.
  Ref<Node> moveContent;

  /// The mask fades in while the body springs down from above the screen.
  void PlayForward(float delayStart = 0, Action action = {});
  /// Stops taking touches and fades out.
  void PlayBackwards(Action action = {});

  FIELDS(BaseBehaviour, maskImage, moveContent)
};
