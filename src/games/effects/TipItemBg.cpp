/*
 * Loops two glows, the second running half a cycle, or 1 s, behind the first.
 */
#include "games/effects/TipItemBg.h"

REGISTER_TYPE(TipItemBg);

namespace {

constexpr float kCycle = 2;
constexpr float kFadeIn = 1.32f;

}  // namespace

void TipItemBg::OnCreate() {
  Spread(*image1);
  // Spread is called before the delay so that the second glow is already hidden while it waits.
  After(this, kCycle / 2, [second = Spread(*image2).Pause()]() mutable { second.Play(); });
}

Sequence TipItemBg::Spread(Image& glow) {
  return Sequence(this)
      .Append(Scale(glow.node(), kCycle).From(0).To(1))
      .Join(Fade(glow, kFadeIn).From(0).To(1))
      .Insert(kFadeIn, Fade(glow, kCycle - kFadeIn).To(0))
      .Loop();
}
