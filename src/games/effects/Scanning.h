#pragma once

#include "core/Singletons.h"
#include "platform/Engine.h"

/// A line that sweeps over a clue until the effect is destroyed.
class Scanning final : public BaseBehaviour {
 public:
  Ref<Node> ivBg;
  Ref<Node> ivLine;

  /// Grows to cover an object of this size.
  void Play(float width, float height, Action firstCompleteAction);

  FIELDS(BaseBehaviour, ivBg, ivLine)
};
