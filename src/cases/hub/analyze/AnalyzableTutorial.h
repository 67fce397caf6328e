#pragma once

#include "cases/hub/analyze/UIElement_AnalyzableClueItem.h"
#include "core/ui/widgets/TutorialOverlay.h"

/// Points at the time of the first analysis ever started, until it is pressed or the time is up.
class AnalyzableTutorial final : public TutorialOverlay, public PressHandler {
 public:
  Ref<Image> ivArrow;
  Ref<Node> content;
  Ref<Label> tvTip;

  /// Moves to the card's time, and keeps telling how much of it is left.
  void Explain(Ref<UIElement_AnalyzableClueItem> card);
  void UpdatePosition(Node& target) { PlaceOn(*content, target); }
  void PlayExitAnim() { FadeOutAndDestroy(); }
  void OnPointerDown(const PointerEvent&) override { PlayExitAnim(); }

 protected:
  void OnStart() override;
  void OnHide() override { node().SetActive(false); }

 private:
  void ShowTimeLeft();

  Ref<UIElement_AnalyzableClueItem> _card;

  FIELDS(TutorialOverlay, ivArrow, content, tvTip)
};
