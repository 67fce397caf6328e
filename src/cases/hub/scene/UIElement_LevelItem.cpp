/*
 * Draws a level's card from its unlock state, its selection and the stars and score in the store.
 * Updates pass through Apply, which stores the state, reads the progress and redraws; a level that
 * has just opened plays its animation before that. A tap on an open card asks the list to select
 * it, and the start button spends lightning and opens the game behind the panel switch.
 */
#include "cases/hub/scene/UIElement_LevelItem.h"

#include "cases/hub/HubNavigation.h"
#include "cases/progress/CaseManager.h"
#include "core/EventHelper.h"
#include "core/GlobalConstant.h"
#include "core/PrefsKeys.h"
#include "core/PresetConfig.h"
#include "core/RemoteConfigManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/player/PlayerManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "core/ui/widgets/Extensions.h"

REGISTER_TYPE(UIElement_LevelItem);
REGISTER_TYPE(UIElement_NewLevelTip);

namespace {

constexpr float kUnlockPause = 0.6f;
// One full swing from side to side. The first swing covers 10 degrees instead of 20 and gets half
// the time, 0.12, so the speed stays even.
constexpr float kRattle = 0.24f;
constexpr float kRattleDegrees = 10;
constexpr float kBurst = 0.6f;
constexpr float kBurstScale = 2;

}  // namespace

void UIElement_LevelItem::Init(int position, bool isUnlocked, bool newLevel, Ref<LevelConfig> level) {
  index = position;
  levelConfig = std::move(level);
  btItem->onClick.Connect(this, [this] { ClickItem(); });
  OnReportedClick(this, *btStart, "关卡点击开始", [this] { ClickStart(); });
  Apply(isUnlocked, newLevel);
}

void UIElement_LevelItem::UpdateData(bool isUnlocked, bool newLevel) {
  // Applying an update now would redraw the card in the middle of the animation.
  if (_unlockSequence.playing()) return;
  // Only the change from locked to unlocked is animated; any other update is applied directly.
  if (unlocked || !isUnlocked) return Apply(isUnlocked, newLevel);

  // `unlocked` stays false until the animation completes, so a redraw meanwhile still shows the
  // lock and a tap is still answered as locked.
  PlayUnlockAnim([this, newLevel] {
    Apply(true, newLevel);
    if (RemoteConfigManager::Instance()->NavigationScheme == HubScheme::kTab) {
      EventHelper::Instance()->SendCaseHomeChangeTab({HubTab::kCrimeScene, levelConfig});
    }
  });
}

void UIElement_LevelItem::Apply(bool isUnlocked, bool newLevel) {
  unlocked = isUnlocked;
  _newLevel = newLevel;
  GetData();
  UpdateElement();
}

void UIElement_LevelItem::GetData() {
  const PresetConfig& presets = *PresetConfig::Instance();
  const int caseNumber = CaseNumber(levelConfig->caseName);
  const int score = app().store().GetInt(PrefsKeys::LevelScore(levelConfig->Id()));
  star = app().store().GetInt(PrefsKeys::LevelStar(levelConfig->Id()));
  // Both values depend on the stars as well as the score, so `star` has to be read first.
  _starProgress = presets.GetStarProgress(caseNumber, star, score, levelConfig->levelIndex);
  _distanceNextStarScore = presets.GetDistanceNextStarScore(caseNumber, star, score, levelConfig->levelIndex);
}

void UIElement_LevelItem::UpdateElement() {
  bgImage->SetSprite(levelConfig->GetTranslationImage(true));
  bgBlurImage->SetSprite(levelConfig->blurThumbnailImage);
  // Whole stars plus the progress towards the next: 2 stars and a progress of 0.5 give a rating of
  // 2.5.
  ratingBar->SetRating(static_cast<float>(star) + _starProgress);
  tvName->SetKey(levelConfig->levelName);

  selectPanel->SetActive(selected);
  selectNote->SetActive(unlocked && !selected);
  if (selected) {
    tvLightning->SetText(fmt::format("-{0}", GlobalConstant::LevelLightning));
    tvDistanceNextStarScore->SetText(
        TranslationWith("ui/case_home/distance_next_star_score", "{number}", _distanceNextStarScore));
    // Hidden when no score is missing for a next star.
    bottomContent->SetActive(_distanceNextStarScore > 0);
  }

  // The lock and the blurred picture are the exact opposite of the rating, the sharp picture and
  // the name.
  lockPanel->SetActive(!unlocked);
  bgBlurImage->node().SetActive(!unlocked);
  ratingLayout->SetActive(unlocked);
  bgImage->node().SetActive(unlocked);
  tvName->node().SetActive(unlocked);
  uiElementNewLevelTip->node().SetActive(_newLevel && unlocked);
}

// Pause, rattle, then burst: 0.6 + 0.12 + 3 × 0.24 + 0.6 comes to 2.04 before `onComplete`.
void UIElement_LevelItem::PlayUnlockAnim(Action onComplete) {
  Node& padlock = ivLock->node();
  _unlockSequence = Sequence(this)
                        .Wait(kUnlockPause)
                        .Append(Rotate(padlock, kRattle / 2).To(kRattleDegrees))
                        .Append(Rotate(padlock, kRattle).To(-kRattleDegrees))
                        .Append(Rotate(padlock, kRattle).To(kRattleDegrees))
                        .Append(Rotate(padlock, kRattle).To(-kRattleDegrees))
                        .Call([this] {
                          uiElementNewLevelTip->FadeIn();
                          // The sharp picture is inactive while locked, so it is switched on
                          // before the blurred one fades and uncovers it.
                          bgImage->node().SetActive(true);
                        })
                        .Append(Scale(padlock, kBurst).To(kBurstScale))
                        .Join(Fade(lockPanel->GetOrAddComponent<CanvasGroup>(), kBurst).To(0))
                        .Join(Fade(*bgBlurImage, kBurst).To(0))
                        .Then(std::move(onComplete));
}

void UIElement_LevelItem::SetSelected(bool value) {
  selected = value;
  UpdateElement();
}

void UIElement_LevelItem::actiontAuto() {
  // Through the list, so that the card selected before gives way.
  onItemSelected.Emit(index);
  // Goes through the button's own click, so the lightning check and the payment apply as for a
  // tap.
  btStart->onClick.Emit();
}

void UIElement_LevelItem::ClickItem() {
  BuriedPointHelper::Instance()->AllButtonClick(unlocked ? "点击已解锁的关卡" : "点击未解锁的关卡");
  if (unlocked) {
    // The card does not select itself; the list does, as it must also deselect the previous card.
    onItemSelected.Emit(index);
  } else {
    ToastManager::Instance()->ShowToast(Translation("toast/unlock"));
  }
}

void UIElement_LevelItem::ClickStart() {
  // Checked before anything on the card changes, so a refusal leaves the button as it was.
  if (!PlayerManager::Instance()->CheckLightning(GlobalConstant::LevelLightning)) {
    UIPanelHelper::Instance()->PushLightningNotEnough();
    return;
  }
  // Hides the cost while the payment animation plays; OpenLevel shows it again.
  lightningContent->SetActive(false);
  CaseManager::Instance()->PlayUseLightningAnim(btStart->node(), GlobalConstant::LevelLightning,
                                                /*fade=*/true, Owned(this, [this] { OpenLevel(); }));
}

void UIElement_LevelItem::OpenLevel() {
  const auto whenCovered = [this] {
    UIPanelHelper::Instance()->PushGame(levelConfig, /*replace=*/false);
    // Paying faded the button. It is restored here, under the cover, ready for the player's return
    // to the hub.
    btStart->node().GetOrAddComponent<CanvasGroup>().SetAlpha(1);
    lightningContent->SetActive(true);
  };
  PanelSwitcher::Instance()->SwitchIn(this, whenCovered, /*autoOut=*/false, {}, /*isGame=*/true,
                                      Translation(levelConfig->levelName));
}
