/*
 * Starts on creation, with no call needed: 0.4 s growing to 1.2, 0.4 s shrinking to nothing, then
 * removal 0.08 s later.
 */
#include "games/effects/ClickErrorTip.h"

#include "platform/Engine.h"

REGISTER_TYPE(ClickErrorTip);

namespace {

constexpr float kScaleTime = 0.4f;
constexpr float kSwollenScale = 1.2f;
constexpr float kLinger = 0.08f;

}  // namespace

void ClickErrorTip::OnCreate() {
  Sequence(this)
      .Append(Scale(node(), kScaleTime).To(kSwollenScale))
      .Append(Scale(node(), kScaleTime).To(0))
      .Wait(kLinger)
      .Then([this] { node().Destroy(); });
}
