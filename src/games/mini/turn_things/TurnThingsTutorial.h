#pragma once

#include "core/Singletons.h"

/// The hand that shows an idle player how to drag things off the pile.
class TurnThingsTutorial final : public BaseBehaviour {
 public:
  Ref<Image> ivArrow;
  /// Where the hand's stroke ends.
  Ref<Node> targetLocation;
  Ref<CanvasGroup> canvasGroup;

  /// Fades out and hides.
  void PlayExitAnim();

 private:
  void OnCreate() override;
  void OnShow() override;

  Vec2 _defaultLocation{0};
  Vec2 _target{0};
  Sequence _arrowSequence;
  Sequence _exit;

  FIELDS(BaseBehaviour, ivArrow, targetLocation, canvasGroup)
};
