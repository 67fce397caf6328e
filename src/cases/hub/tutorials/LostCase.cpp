/*
 * Clears the hub away and brings this notice in, with one button to leave and one to write an
 * email.
 */
#include "cases/hub/tutorials/LostCase.h"

#include "cases/hub/UIPanel_CaseHome.h"
#include "core/UrlHelper.h"
#include "core/analytics/BuriedPointHelper.h"

REGISTER_TYPE(LostCase);

namespace {

constexpr float kHubFade = 0.8f;
constexpr float kSlide = 0.6f;

}  // namespace

void LostCase::OnStart() {
  for (const auto& group : hideList) {
    Play(this, Fade(*group, kHubFade).To(0));
    // Takes effect at once, whereas the fade lasts 0.8 seconds, so the fading hub takes no more
    // taps.
    group->blocksRaycasts = false;
  }
  auto& cgThis = GetOrAddComponent<CanvasGroup>();
  // The fade and the slide run together.
  Sequence(this).Append(Fade(cgThis, kSlide).To(1)).Join(MoveAnchorMin(node(), kSlide).To(0));
  btReturn->onClick.Connect(this, [this] { ClickReturn(); });
  btEmail->onClick.Connect(this, [this] { ClickEmail(); });
}

void LostCase::ClickReturn() { LeaveCaseHome(this); }

void LostCase::ClickEmail() {
  BuriedPointHelper::Instance()->AllButtonClick("版本提示页面点击联系我们");
  UrlHelper::Email();
}
