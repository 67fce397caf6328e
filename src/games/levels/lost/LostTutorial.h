#pragma once

#include "core/ui/widgets/TutorialOverlay.h"

/// The first level's first step: an arrow at a slot, and a hand at the object that it names.
class LostTutorial final : public TutorialOverlay {
 public:
  /// Seconds before it gives up waiting.
  static constexpr int cdTime = 6;

  Ref<Node> ivArrow;
  /// Its pivot is the fingertip.
  Ref<Node> ivHand;
  Ref<Node> content;
  /// Runs when it has waited long enough.
  Action exitAction;

  void UpdatePosition(Vec2 tipPos, Vec2 ballPos);
  void PlayExitAnim();

 protected:
  void OnCreate() override;

 private:
  Activity _countdown;

  FIELDS(TutorialOverlay, ivArrow, ivHand, content)
};
