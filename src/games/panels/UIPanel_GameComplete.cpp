/*
 * Settles a finished level and then plays the result as one animation. Init loads the stored
 * standing, pays through AddScore and only afterwards starts PlayReward, which shows the figures
 * it is handed. A rewarded video runs the same payment once more and plays a shorter sequence on
 * the same labels. The two rounds share preStar and preScore, from which the next payment starts,
 * and the finalCur totals, from which the labels go on counting.
 */
#include "games/panels/UIPanel_GameComplete.h"

#include <algorithm>

#include "cases/progress/CaseManager.h"
#include "core/GlobalConstant.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/PresetConfig.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/audio/FeedbackHelper.h"
#include "core/player/PlayerManager.h"
#include "services/ads/AdManager.h"

REGISTER_TYPE(UIPanel_GameComplete);

namespace {

constexpr int kLightningReward = 5;

// Durations of the animations below, except kLargeScale, a scale factor, and kSecondsPerStar,
// which is multiplied by the stars gained.
constexpr float kCount = 1;
constexpr float kLargeScale = 1.4f;
constexpr float kStamp = 0.8f;
constexpr float kSwell = 0.3f;
constexpr float kHoldLightning = 0.25f;
constexpr float kSecondsPerStar = 0.5f;
constexpr float kButtonsFade = 1;

}  // namespace

void UIPanel_GameComplete::SetArguments(const Args& arguments) {
  GameDialog::SetArguments(arguments);
  levelConfig = arguments.at(0).As<LevelConfig>();
  score = arguments.at(1).Get<int>();
  time = arguments.at(2).Get<int>();
  index = arguments.at(3).Get<int>();
}

void UIPanel_GameComplete::Init() {
  // Both must be loaded before AddScore, which adds to them and overwrites what is stored.
  preStar = app().store().GetInt(PrefsKeys::LevelStar(levelConfig->Id()));
  preScore = app().store().GetInt(PrefsKeys::LevelScore(levelConfig->Id()));
  // Paid before anything moves, so that a run that ends while the panel shows keeps the level.
  const Reward reward = AddScore();
  OnReportedClick(this, *btContinue, "游戏完成页面点击继续", ReturnToCaseHome);
  OnReportedClick(this, *btDouble, "游戏完成页面点击双倍奖励", [this] { ClickDouble(); });
  lightningContent->SetActive(false);
  rateContent->SetActive(false);
  OfferButtons(false);
  Enter(0, [this, reward] { PlayReward(reward); });
  BuriedPointHelper::Instance()->CaseSteps(CaseNumber(levelConfig->caseName), BuriedPointHelper::kLevelResult,
                                           fmt::format("{}_案发现场结算页", levelConfig->levelIndex));
}

// Whole stars plus the progress toward the next, so 2 stars with a progress of 0.25 give 2.25. It
// reads the current standing, which is why AddScore calls it once before and once after the
// change.
float UIPanel_GameComplete::Rating() const {
  return static_cast<float>(preStar) + PresetConfig::Instance()->GetStarProgress(
                                           CaseNumber(levelConfig->caseName), preStar, preScore, index);
}

// Can run again for the doubled reward: it ends by moving preStar and preScore to the new
// standing, so the second run builds on the first. Score and time stay as they were, so both runs
// have the same gain.
UIPanel_GameComplete::Reward UIPanel_GameComplete::AddScore() {
  const float ratingBefore = Rating();
  const int gain = score + GlobalConstant::TimeScore * time;
  const auto [finalStar, finalScore] = PresetConfig::Instance()->GetTargetStarProgress(
      CaseNumber(levelConfig->caseName), preStar, preScore, gain, index);
  PrefsUtil::SetInt(PrefsKeys::LevelStar(levelConfig->Id()), finalStar);
  PrefsUtil::SetInt(PrefsKeys::LevelScore(levelConfig->Id()), finalScore);
  // The case gets just the difference, so going from 1 star to 3 adds 2, and a level that gains no
  // star adds nothing.
  if (finalStar > preStar && CaseManager::Instance()) CaseManager::Instance()->AddStar(finalStar - preStar);
  PlayerManager::Instance()->AddLightning(kLightningReward, true);
  finalCurLightning += kLightningReward;
  preStar = finalStar;
  preScore = finalScore;
  return {gain, ratingBefore, Rating()};
}

void UIPanel_GameComplete::PlayReward(const Reward& reward) {
  ShowLightning();
  _sequence = Sequence(this);
  AppendCount(reward.gain);
  AppendStamp(*lightningContent);
  // Set while the group is still hidden, so that the bar appears at its old rating and then fills.
  ratingBar->SetRating(reward.ratingBefore);
  AppendStamp(*rateContent);
  AppendStarsAndButtons(reward);
}

void UIPanel_GameComplete::ClickDouble() {
  AdManager::Instance()->ShowRewarded(this, "分数", "结算页双倍", [this](bool rewarded) {
    if (rewarded) PlayDouble();
  });
}

void UIPanel_GameComplete::PlayDouble() {
  // The buttons may still be fading in.
  _sequence.Complete();
  btDouble->node().SetActive(false);
  btContinue->node().SetAnchoredPosition({0, btContinue->node().anchoredPosition().y});
  // Hidden only after the earlier sequence has completed, since that one ends by fading the
  // buttons in.
  OfferButtons(false);

  const Reward reward = AddScore();
  _sequence = Sequence(this).Append(Scale(tvFinalScore->node(), kSwell).To(kLargeScale));
  AppendCount(reward.gain);
  _sequence.Append(Scale(tvFinalScore->node(), kSwell).To(1))
      .Append(Scale(*lightningContent, kSwell).To(kLargeScale))
      .Call([this] { ShowLightning(); })
      .Wait(kHoldLightning)
      .Append(Scale(*lightningContent, kSwell).To(1));
  AppendStarsAndButtons(reward);
}

void UIPanel_GameComplete::OfferButtons(bool offered) {
  // Taking the buttons away works at once, but offering them only lets touches through; the fade
  // that follows brings back the alpha.
  buttonContent->blocksRaycasts = offered;
  if (!offered) buttonContent->SetAlpha(0);
}

void UIPanel_GameComplete::ShowLightning() { tvLightning->SetText(fmt::format("+{}", finalCurLightning)); }

// The range is fixed when the step is appended, and the total moves on right away. With a gain of
// 120 the first round counts from 0 to 120 and the second from 120 to 240.
void UIPanel_GameComplete::AppendCount(int gain) {
  const auto show = [this](int points) { tvFinalScore->SetText(std::to_string(points)); };
  _sequence.Call(FeedbackHelper::ScoreChange)
      .Append(Count(finalCurScore, finalCurScore + gain, kCount, show));
  finalCurScore += gain;
}

void UIPanel_GameComplete::AppendStamp(Node& group) {
  _sequence.Call([&group] { group.SetActive(true); }).Append(Scale(group, kStamp).From(kLargeScale));
}

void UIPanel_GameComplete::AppendStarsAndButtons(const Reward& reward) {
  // The time grows with the distance, so filling from 1.5 to 3.5 takes one second. A rating that
  // has not risen gives zero, never a negative duration.
  const float seconds = std::max(reward.ratingAfter - reward.ratingBefore, 0.0f) * kSecondsPerStar;
  const auto show = [this](float rating) { ratingBar->SetRating(rating); };
  _sequence.Append(Animate(reward.ratingBefore, reward.ratingAfter, seconds, show))
      .Call([this] { OfferButtons(true); })
      .Append(Fade(*buttonContent, kButtonsFade).To(1));
}
