/*
 * Maps a fraction of time to a fraction of change, by one formula for each ease. Both ends are
 * settled before any formula, so rounding can't shift them.
 */
#include "platform/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A fall and three ever smaller hops, each an arc of the same parabola.
float Bounce(float time) {
  // In these units the fall lasts 1 and the hops 1, 0.5 and 0.25, which add up to 2.75.
  const float t = time * 2.75f;
  if (t < 1) return t * t;
  const auto hop = [t](float middle, float halfLength) {
    // Is 1 at both ends of the hop; the first dips to 0.75 at its middle.
    return 1 - halfLength * halfLength + (t - middle) * (t - middle);
  };
  if (t < 2) return hop(1.5f, 0.5f);
  return t < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float Evaluate(Ease ease, float time, float period) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  const float left = 1 - time;
  constexpr float kOvershoot = 1.70158f;
  switch (ease) {
    case Ease::Linear:
      return time;
    case Ease::InQuad:
      return time * time;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return time < 0.5f ? 2 * time * time : 1 - 2 * left * left;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::OutSine:
      return std::sin(time * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(time * kPi)) / 2;
    case Ease::OutBack:
      // Overshoots before settling: about 1.088 at time 0.5.
      return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Ease::OutBounce:
      return Bounce(time);
    case Ease::OutElastic:
      return 1 - std::exp2(-10 * time) * std::cos(2 * kPi * time / period);
  }
  return time;
}
