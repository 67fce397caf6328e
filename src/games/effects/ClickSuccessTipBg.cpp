#include "games/effects/ClickSuccessTipBg.h"

REGISTER_TYPE(ClickSuccessTipBg);

namespace {

/// When a ring starts to spread and to fade, and how large it gets.
struct Ring {
  float start, fadeStart, scale;
};
constexpr Ring kFirst{.start = 0, .fadeStart = 0.85f, .scale = 2};
constexpr Ring kSecond{.start = 0.25f, .fadeStart = 0.95f, .scale = 1.5f};
constexpr float kSpread = 1;
constexpr float kFade = 0.15f;

}  // namespace

void ClickSuccessTipBg::OnCreate() {
  Sequence sequence(this);
  for (const auto& [image, ring] : {std::pair(image1, kFirst), std::pair(image2, kSecond)}) {
    sequence.Insert(ring.start, Scale(image->node(), kSpread).From(0).To(ring.scale))
        .Insert(ring.fadeStart, Fade(*image, kFade).To(0));
  }
  sequence.Then([this] { node().Destroy(); });
}
