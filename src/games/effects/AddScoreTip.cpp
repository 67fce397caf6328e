/*
 * Plays a find's points as one sequence: a swell of 0.3 s, then a rise and fade together over 0.9
 * s, then removal.
 */
#include "games/effects/AddScoreTip.h"

REGISTER_TYPE(AddScoreTip);

namespace {

constexpr float kSwell = 0.3f;
constexpr float kSwollenScale = 1.4f;
constexpr float kFloat = 0.9f;
constexpr float kRise = 60;

}  // namespace

void AddScoreTip::Init(int score, int multiple) {
  tvScore->SetText(std::to_string(score));
  tvMultiple->SetText(multiple >= 2 ? fmt::format("x{}", multiple) : "");
  // The multiplier must be 1 to 4, giving colours 0 to 3; at throws for others.
  for (const Ref<Label>& label : {tvScore, tvMultiple}) label->SetColor(MULTIPLE_COLOR.at(multiple - 1));
  Sequence(this)
      .Append(Scale(node(), kSwell).To(kSwollenScale))
      .Append(MoveLocalY(node(), kFloat).By(kRise))
      .Join(Fade(*canvasGroup, kFloat).To(0))
      .Then([this] { node().Destroy(); });
}
