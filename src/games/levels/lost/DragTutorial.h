#pragma once

#include "core/Singletons.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"

/// A hand that shows which way to drag the picture, and leaves once the player has done so.
class DragTutorial final : public BaseBehaviour {
 public:
  /// Where the hidden part of the picture lies; the finger moves the other way.
  enum class MouseDirection { Null, Left, Right, Up, Down };

  /// The matching swipes still to come before the hint is retired.
  static int SwipesToEarn();

  Ref<Animator> context;
  MouseDirection targetDir = MouseDirection::Null;

  /// Shows nothing unless the vector lies along an axis.
  void UpdatePosition(Vec2 targetVect);
  void PlayExitAnim();

 protected:
  void OnUpdate(float seconds) override;

 private:
  bool _activeInput = false;
  Vec2 _mousePos{0};
  Sequence _exit;

  FIELDS(BaseBehaviour, context)
};
