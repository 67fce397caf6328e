#pragma once

#include "core/ui/widgets/TutorialOverlay.h"

/// The arrow that points at the clue in a player's first pile.
class PointThingsTutorial final : public TutorialOverlay {
 public:
  Ref<Image> ivArrow;
  Ref<Node> content;
  /// Ends the lesson.
  Action showOther;
  int cdTime = 9;

  void PlayExitAnim() { Invoke(showOther); }
  void UpdatePosition(Vec2 tipPos) { content->SetAnchoredPosition(tipPos); }
  /// Ends the lesson after `cdTime` seconds.
  void StartCountdown();

 private:
  void OnCreate() override;
  void OnShow() override;

  FIELDS(TutorialOverlay, ivArrow, content)
};
