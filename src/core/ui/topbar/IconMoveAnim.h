#pragma once

#include "core/Singletons.h"

/// Base of the icons that fly to a world position, fade there and destroy themselves.
/// Their actions may be absent.
class FlyingIcon : public BaseBehaviour {
 protected:
  /// Ends `sequence` with the flight.
  void Fly(Sequence sequence, Vec2 targetPosition, Action moveCompleteAction, Action animCompleteAction);

  Ref<Image> image;

  FIELDS(BaseBehaviour, image)
};

/// An icon that stays unseen until its turn to fly.
class IconMoveAnim final : public FlyingIcon {
 public:
  void Play(Vec2 targetPosition, float delayDuration, Action startMoveAction, Action moveCompleteAction,
            Action animCompleteAction);
};

/// An icon that first spreads out to an anchored position, and waits there for its turn.
class IconUnfoldMoveAnim final : public FlyingIcon {
 public:
  void Play(Vec2 unfoldPosition, Vec2 targetPosition, float delayDuration, Action moveCompleteAction,
            Action animCompleteAction);
};
