#include "cases/guide/UIElement_CaseNavigationAnim.h"

#include "core/ui/UIPanelManager.h"

REGISTER_TYPE(UIElement_CaseNavigationAnim);

namespace {

/// In canvas sizes.
constexpr Vec2 kStart{-0.25f, -0.5f};
constexpr float kStartDegrees = 60;

}  // namespace

void UIElement_CaseNavigationAnim::PlayForward(Action onComplete) {
  // Everything runs back to where it is now, so an entrance under way must arrive first.
  _sequence.Complete();
  content->SetActive(true);
  _sequence = Sequence(this)
                  .Append(Fade(*bgImage, AnimTime).From(0))
                  .Join(MoveLocal(*content, AnimTime).From(kStart * UIPanelManager::Instance()->SizeDelta))
                  .Join(Rotate(*content, AnimTime).From(kStartDegrees))
                  .Then(std::move(onComplete));
}
