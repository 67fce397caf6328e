/*
 * Gives overlays one shared fade, endless arrow swings and delayed placing. Leaving is final: once
 * it has begun, no fade-in can start.
 */
#include "core/ui/widgets/TutorialOverlay.h"

void TutorialOverlay::FadeIn() {
  if (!_leaving) _fade = Play(this, Fade(*canvasGroup, kFade).From(0).To(1));
}

void TutorialOverlay::FadeOutAndDestroy(Action onComplete) {
  // Sets the flag and tests its old value in one step. A second call ends here, and its
  // `onComplete` never runs.
  if (std::exchange(_leaving, true)) return;
  canvasGroup->blocksRaycasts = false;
  _fade.Kill();
  _fade = Play(this, Fade(*canvasGroup, kFade).To(0)).Then(std::move(onComplete)).Then([this] {
    node().Destroy();
  });
}

Sequence TutorialOverlay::Swing(Tween (*tween)(Node&, float), Node& target, Vec2 offset) {
  // The way back is the exact opposite of the way out, so the loop doesn't drift.
  return Sequence(this)
      .Append(tween(target, kSwing).By(offset))
      .Append(tween(target, kSwing).By(-offset))
      .Loop();
}

void TutorialOverlay::PlaceOn(Node& content, Node& target, Vec2 offset) {
  // The lambda holds plain references to both nodes, so the call is tied to the life of each.
  Post(&target, Owned(&content, [&content, &target, offset] {
    // A card that was made a moment ago has not been given its place yet.
    target.parent()->UpdateLayout();
    content.SetWorldPosition(target.WorldBounds().center() + offset);
  }));
}
