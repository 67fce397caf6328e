#include "games/hud/UIElement_ScoreMultiple.h"

#include <cmath>

REGISTER_TYPE(UIElement_ScoreMultiple);

namespace {

constexpr float kGrow = 0.25f;
/// In steps. A fill of whole steps must not count as reaching into the next one, however it was rounded.
constexpr float kRounding = 0.001f;

}  // namespace

void UIElement_ScoreMultiple::Init() {
  Reset();
  step = 1.0f / static_cast<float>(tvGroup.size());
}

void UIElement_ScoreMultiple::AddMultipleAnim() { Play(this, Fill(*progress, kGrow).By(step)); }

int UIElement_ScoreMultiple::GetMultiple() const {
  const float steps = progress->fillAmount() * static_cast<float>(tvGroup.size());
  return static_cast<int>(std::ceil(steps - kRounding)) + 1;
}

void UIElement_ScoreMultiple::OnFixedUpdate() {
  if (autoReduce)
    progress->SetFillAmount(progress->fillAmount() - step * GameTime::kFixedStep / reduceOneTime);
}
