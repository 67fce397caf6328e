#pragma once

#include "platform/base/EnumNames.h"

/// How a change is spread over its time.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  OutSine,
  InOutSine,
  OutBack,
  OutBounce,
  OutElastic
};
ENUM_NAMES(Ease, Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutSine, InOutSine, OutBack, OutBounce,
           OutElastic)

inline constexpr float kDefaultElasticPeriod = 0.3f;

/// How far a change has got at a fraction of its time: exactly 0 at 0 and 1 at 1.
/// `period` is the length of one swing of the elastic ease, as such a fraction.
float Evaluate(Ease ease, float time, float period = kDefaultElasticPeriod);
