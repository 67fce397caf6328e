/*
 * Plays a dialog's entrance as one sequence and its exit as a plain fade, each running the
 * caller's action at its end.
 */
#include "core/ui/widgets/DialogTranslateAnim.h"

#include "core/ui/UIPanelManager.h"

REGISTER_TYPE(DialogTranslateAnim);

namespace {

constexpr float kEntrance = 0.6f;
constexpr float kSpringPeriod = 0.6f;
constexpr float kExit = 0.25f;

}  // namespace

void DialogTranslateAnim::PlayForward(float delayStart, Action action) {
  // The resting place plus one screen height. It is read before the tween is built, since the body
  // springs back to this same rest.
  const float aboveScreen = moveContent->anchoredPosition().y + UIPanelManager::Instance()->SizeDelta.y;
  Sequence(this)
      .Wait(delayStart)
      .Append(Fade(*maskImage, kEntrance).From(0))
      // The period is in seconds, as is the entrance it is a share of.
      .Join(
          MoveY(*moveContent, kEntrance).From(aboveScreen).Eased(Ease::OutElastic, kSpringPeriod / kEntrance))
      .Then(std::move(action));
}

void DialogTranslateAnim::PlayBackwards(Action action) {
  auto& group = GetOrAddComponent<CanvasGroup>();
  // Switched off before the fade starts, so a dialog on its way out can't be tapped.
  group.blocksRaycasts = false;
  Play(this, Fade(group, kExit).To(0)).Then(std::move(action));
}
