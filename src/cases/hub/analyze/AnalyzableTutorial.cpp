/*
 * Lays an overlay on a card's clock and rewrites the tip each frame from the card's remaining
 * time.
 */
#include "cases/hub/analyze/AnalyzableTutorial.h"

#include "core/ui/widgets/Extensions.h"
#include "platform/Engine.h"

REGISTER_TYPE(AnalyzableTutorial);

namespace {

constexpr Vec2 kArrowSwing{0, -0.1f};
constexpr std::chrono::seconds kLeastTimeLeft{1};

}  // namespace

void AnalyzableTutorial::Explain(Ref<UIElement_AnalyzableClueItem> card) {
  _card = std::move(card);
  UpdatePosition(_card->tvTime->node());
  EveryFrame(this, [this] { ShowTimeLeft(); });
}

void AnalyzableTutorial::OnStart() {
  Swing(MovePivot, ivArrow->node(), kArrowSwing);
  FadeIn();
}

void AnalyzableTutorial::ShowTimeLeft() {
  const auto left = _card ? _card->GetAnalysisTime() : std::nullopt;
  if (!left || *left <= kLeastTimeLeft) return PlayExitAnim();
  tvTip->SetText(TranslationWith("ui/tutorial/case_home_analyzable/tip", "{timeFormat}",
                                 UIElement_AnalyzableClueItem::GetTimeSpanFormat(*left)));
}
