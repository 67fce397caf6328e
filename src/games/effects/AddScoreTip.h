#pragma once

#include <array>

#include "core/Singletons.h"
#include "platform/Engine.h"

/// The points of a find, which swell, float away and destroy themselves.
class AddScoreTip final : public BaseBehaviour {
 public:
  /// By multiplier, from 1.
  static constexpr std::array<Color, 4> MULTIPLE_COLOR{
      {{1, 0.73f, 0, 1}, {0.97f, 0.74f, 0.35f, 1}, {1, 0.71f, 0, 1}, {1, 0.47f, 0, 1}}};

  Ref<Label> tvScore;
  Ref<Label> tvMultiple;
  Ref<CanvasGroup> canvasGroup;

  void Init(int score, int multiple);

  FIELDS(BaseBehaviour, tvScore, tvMultiple, canvasGroup)
};
