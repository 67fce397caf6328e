#pragma once

#include "core/Singletons.h"

/// Base of the overlays that point something out: they fade in, keep an arrow moving, and fade away.
class TutorialOverlay : public BaseBehaviour {
 public:
  static constexpr float kFade = 0.25f;
  /// One way of an arrow's swing.
  static constexpr float kSwing = 0.5f;

  Ref<CanvasGroup> canvasGroup;

 protected:
  void FadeIn();
  /// Stops taking touches, fades out, runs `onComplete` and destroys the overlay. Only the first call acts.
  void FadeOutAndDestroy(Action onComplete = {});
  /// Swings a value by `offset` and back without end, as in `Swing(MoveY, arrow, Vec2(20))`.
  Sequence Swing(Tween (*tween)(Node&, float), Node& target, Vec2 offset);
  /// Puts `content` on the centre of `target` when the next frame begins. It does not follow it afterwards.
  void PlaceOn(Node& content, Node& target, Vec2 offset = Vec2(0));

 private:
  Sequence _fade;
  bool _leaving = false;

  FIELDS(BaseBehaviour, canvasGroup)
};
