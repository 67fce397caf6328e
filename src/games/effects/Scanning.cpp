/*
 * Fits the effect over an object, runs one opening pass, reports its end and then sweeps without
 * end.
 */
#include "games/effects/Scanning.h"

#include <algorithm>

REGISTER_TYPE(Scanning);

namespace {

constexpr float kAppear = 0.2f;
/// From one edge to the other.
constexpr float kSweep = 1.8f;

}  // namespace

void Scanning::Play(float width, float height, Action firstCompleteAction) {
  const Vec2 size = node().size();
  // The larger ratio covers both sides: a 200 by 100 effect over a 300 by 300 object scales by 3,
  // not 1.5.
  node().SetScale(std::max(width / size.x, height / size.y));
  const float top = size.y / 2;
  // Held back until the opening pass has left the line at -top, where this upward sweep begins.
  Sequence loop = Sequence(this)
                      .Append(MoveLocalY(*ivLine, kSweep).To(top))
                      .Append(MoveLocalY(*ivLine, kSweep).To(-top))
                      .Loop()
                      .Pause();
  Sequence(this)
      .Append(Scale(*ivBg, kAppear).From(0).To(1))
      .Append(Scale(*ivLine, kAppear).From(0).To(1))
      .Append(MoveLocalY(*ivLine, kSweep / 2).To(top))
      .Append(MoveLocalY(*ivLine, kSweep).To(-top))
      .Then(std::move(firstCompleteAction))
      .Then([loop]() mutable { loop.Play(); });
}
