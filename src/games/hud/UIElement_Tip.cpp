/*
 * Fills the hint button, takes its click, charges a bulb or a video and asks OnTip for a hint.
 * Clicks count from the end of Show's fill until Hide or a shown hint, and the fill empties only
 * when the provider calls the action that GiveTip passes it. Apart from that, OnUpdate counts down
 * idle time and starts a looping animation when it runs out.
 */
#include "games/hud/UIElement_Tip.h"

#include "core/GlobalConstant.h"
#include "core/ResManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/player/PlayerManager.h"
#include "core/ui/widgets/Extensions.h"
#include "platform/ui/Input.h"
#include "services/ads/AdManager.h"

REGISTER_TYPE(UIElement_Tip);

namespace {

constexpr float kFill = 1;
constexpr float kFadeOut = 1;
constexpr float kTrailFlight = 0.88f;
constexpr const char* kAttractClip = "TipAnimation";
constexpr float kAttractRest = 1.5f;

}  // namespace

void UIElement_Tip::OnCreate() {
  parent = node().parent();
  siblingIndex = node().siblingIndex();
  btTip->interactable = false;
  btTip->onClick.Connect(this, [this] { ClickTip(); });
  ivProgress->SetFillAmount(0);
}

void UIElement_Tip::OnShow() {
  PlayerManager& player = *PlayerManager::Instance();
  // The subscription below lasts only while shown, so this catches up with changes made while
  // hidden.
  Relabel(player.light);
  player.onLightValueChanged.Connect(whileShown(), [this](int bulbs) { Relabel(bulbs); });
}

void UIElement_Tip::Relabel(int bulbs) {
  tvTip->SetText(Translation("ui/game/tip") + (bulbs > 0 ? fmt::format(" x{}", bulbs) : ""));
}

void UIElement_Tip::Show() {
  showSequence.Kill();
  showSequence = Play(this, Fill(*ivProgress, kFill).To(1)).Then([this] { btTip->interactable = true; });
}

void UIElement_Tip::Hide() {
  // A fill still under way would otherwise end by making the button clickable again.
  showSequence.Kill();
  btTip->interactable = false;
  Play(this, Fade(GetOrAddComponent<CanvasGroup>(), kFadeOut).To(0));
}

void UIElement_Tip::ClickTip() {
  // Comes before any charge: with no provider, nothing is spent.
  if (OnTip.empty()) return;
  // Cleared before it runs, so it serves one click, and may itself set a listener for the next.
  if (const Action listener = std::exchange(tutorialClickListener, nullptr)) {
    listener();
    return GiveTip();
  }
  const std::string position = clickTag + "游戏页面点击提示";
  BuriedPointHelper::Instance()->AllButtonClick(position);
  if (PlayerManager::Instance()->UseLight(1)) return GiveTip();
  AdManager::Instance()->ShowRewarded(this, "提示", position, [this](bool rewarded) {
    if (rewarded) GiveTip();
  });
}

void UIElement_Tip::GiveTip() {
  OnTip.Emit([this] {
    btTip->interactable = false;
    showSequence.Kill();
    showSequence = Play(this, Fill(*ivProgress, kFill).To(0));
  });
}

void UIElement_Tip::PlayTrailLine(Vec2 targetPosition, Action onComplete) {
  Node& trail = ResManager::Load<Template>(GlobalConstant::TIP_TRAIL)->Instantiate(node());
  trail.SetWorldPosition(btTip->node().worldPosition());
  Play(&trail, MoveWorld(trail, kTrailFlight).To(targetPosition).Eased(Ease::OutCubic))
      .Then(std::move(onComplete))
      .Then([&trail] { trail.Destroy(); });
}

void UIElement_Tip::RestoreParentAndSiblingIndex() {
  node().SetParent(*parent);
  node().SetSiblingIndex(siblingIndex);
}

void UIElement_Tip::OnUpdate(float seconds) {
  // While one of these holds, touches do not count either: the idle time goes on where it stood.
  if (isTutorial || isCover || hasClueInTip || clickClue || clueCount <= 0) return;
  if (app().input().held()) {
    _attractLoop.Stop();
    // Set again on each frame of a touch, so the four seconds count from the release.
    intervalTips = totalTime;
  }
  if (_attractLoop.running()) return;
  intervalTips -= seconds;
  if (intervalTips < 0) _attractLoop = Run(this, Attract());
}

Routine UIElement_Tip::Attract() {
  for (;;) {
    animTip->Play(kAttractClip);
    // Covers the clip and a rest: a clip of 1 second starts every 2.5 seconds.
    co_await Seconds(animTip->Length(kAttractClip) + kAttractRest);
  }
}
