/*
 * Fades a note in, waits for a touch or 3 seconds, then fades it out and destroys it; the wait
 * begins only after the fade-in.
 */
#include "games/hud/TimeHint.h"

#include "core/GlobalConstant.h"
#include "core/PrefsUtil.h"
#include "core/ResManager.h"
#include "platform/Engine.h"
#include "platform/ui/Input.h"

namespace {

constexpr float kFade = 0.5f;
constexpr double kLongestStay = 3;

// Taking the Ref by value gives the coroutine its own copy across the wait.
Routine StayAndLeave(Ref<CanvasGroup> hint) {
  const double end = app().time().now + kLongestStay;
  co_await Until([&] { return app().input().held() || app().time().now > end; });
  Play(hint, Fade(*hint, kFade).To(0)).Then([hint] { hint->node().Destroy(); });
}

}  // namespace

Node& TimeHint::Show(Node& layer, std::string_view shownKey) {
  const Ref hint = &ResManager::Instantiate<CanvasGroup>(GlobalConstant::TIME_TUTORIAL, layer);
  Play(hint, Fade(*hint, kFade).From(0).To(1)).Then([hint] { Run(hint, StayAndLeave(hint)); });
  // Stored at once, without waiting for the note to leave.
  PrefsUtil::SetInt(shownKey, 1);
  return hint->node();
}
