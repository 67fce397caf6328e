/*
 * Draws a case's tile on the home screen and animates it when the case is solved or unlocked. The
 * tile holds two states, the progress it shows and the latest it was given, and UpdateElement
 * draws only from the first. UpdateData brings the two together, at once or when the running
 * animation ends. Init must come before any drawing, as it supplies the icon, index and star
 * total.
 */
#include "cases/home/UIElement_CaseItem.h"

#include <fmt/format.h>

#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/PresetConfig.h"
#include "core/audio/FeedbackHelper.h"
#include "core/ui/widgets/Extensions.h"
#include "platform/assets/Localization.h"

REGISTER_TYPE(UIElement_CaseItem);
REGISTER_TYPE(UIElement_NewCaseTip);

namespace {

/// Time for the cover to open before anything moves.
constexpr float kPause = 0.75f;
constexpr float kStamp = 0.32f;
constexpr float kStampExtraScale = 1.2f;
constexpr float kUnblur = 0.6f;

}  // namespace

void UIElement_CaseItem::Init(CaseList::Icon icon, int index, int totalStar, Progress progress) {
  _icon = std::move(icon);
  _index = index;
  _totalStar = totalStar;
  _shown = _latest = progress;
  _caseConfig = nullptr;
  // Without this, a second Init would make one tap run ClickCase twice.
  btItem->onClick.Disconnect(this);
  btItem->onClick.Connect(this, [this] { ClickCase(); });
  UpdateLocalization();
  UpdateElement();
}

void UIElement_CaseItem::OnShow() {
  app().localization().onLanguageChanged.Connect(whileShown(), [this] { UpdateLocalization(); });
}

void UIElement_CaseItem::UpdateLocalization() {
  tvCaseName->SetText(Translation(fmt::format("ui/case/index_name/{0}", _index)) + "：" +
                      Translation(_icon.title));
}

// Replaces the total given to Init with one based on the loaded case's levels. The label changes
// only at the next UpdateElement.
void UIElement_CaseItem::InitCaseConfig(Ref<CaseConfig> config, int levelCount) {
  _caseConfig = std::move(config);
  _totalStar = levelCount * PresetConfig::LevelTotalStar;
  PrefsUtil::SetInt(PrefsKeys::CaseStarCount(_caseConfig->Id()), _totalStar);
}

void UIElement_CaseItem::UpdateElement() {
  const bool open = _shown.isUnlock;
  ivBg->SetSprite(_icon.thumbnailImage);
  ivBlurBg->SetSprite(_icon.blurThumbnailImage);
  if (open) tvStar->SetText(fmt::format("{0}/{1}", _shown.ownedStar, _totalStar));
  ivBg->node().SetActive(open);
  starContent->SetActive(open);
  for (const auto& veil : {ivBlurBg, ivLock}) {
    veil->node().SetActive(!open);
    // The unlock animation leaves both veils at alpha 0, so a tile that is drawn locked again
    // needs them restored.
    veil->SetAlpha(1);
  }
  uiElementNewCaseTip->node().SetActive(open && _shown.newCase);
  ivCasePassed->node().SetActive(_shown.isCasePassed);
}

// During an animation only the latest progress is stored, and `showLatest` reads it from the field
// at the end, so nothing that arrives meanwhile is lost. It then appears without an animation of
// its own. When a case is both newly solved and newly unlocked, only the stamp plays.
void UIElement_CaseItem::UpdateData(Progress progress) {
  _latest = progress;
  if (_animation.playing()) return;
  const auto showLatest = [this] {
    _shown = _latest;
    UpdateElement();
  };
  if (progress.isCasePassed && !_shown.isCasePassed) {
    _animation = PlayPassedAnim().Then(showLatest);
  } else if (progress.isUnlock && !_shown.isUnlock) {
    _animation = PlayUnlockAnim().Then(showLatest);
  } else {
    showLatest();
  }
}

Sequence UIElement_CaseItem::PlayPassedAnim() {
  Node& stamp = ivCasePassed->node();
  return Sequence(this)
      .Wait(kPause)
      .Call([this] {
        ivCasePassed->node().SetActive(true);
        FeedbackHelper::CaseComplete();
      })
      .Append(Scale(stamp, kStamp).From(stamp.scale() + kStampExtraScale));
}

// The wait is 0.75 + 0.32 = 1.07 seconds. The sharp picture is switched on beneath the blurred
// one, so that fading the blur and the lock uncovers it.
Sequence UIElement_CaseItem::PlayUnlockAnim() {
  // It begins as the stamp of the case before it lands.
  return Sequence(this)
      .Wait(kPause + kStamp)
      .Call([this] { ivBg->node().SetActive(true); })
      .Append(Fade(*ivBlurBg, kUnblur).To(0))
      .Join(Fade(*ivLock, kUnblur).To(0))
      .Call([this] { uiElementNewCaseTip->FadeIn(); });
}
