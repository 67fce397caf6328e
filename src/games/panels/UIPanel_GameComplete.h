#pragma once

#include "cases/content/LevelConfig.h"
#include "core/ui/widgets/RatingBar.h"
#include "games/panels/GameDialog.h"

/// A level's result. It turns the score and the seconds left into stars, and does so once more for a video;
/// each time it stores and pays them before it shows them.
class UIPanel_GameComplete final : public GameDialog {
 public:
  Ref<Label> tvFinalScore;
  Ref<Label> tvLightning;
  Ref<RatingBar> ratingBar;
  Ref<Button> btContinue;
  Ref<Button> btDouble;
  Ref<Node> lightningContent;
  Ref<Node> rateContent;
  Ref<CanvasGroup> buttonContent;

  /// [level, score, seconds left, level index]
  void SetArguments(const Args& arguments) override;
  void Init() override;

 private:
  /// One payment, and how full the star bar is before and after it.
  struct Reward {
    int gain;
    float ratingBefore, ratingAfter;
  };

  /// Stores the level's new standing, and pays the case's stars and the lightning.
  Reward AddScore();
  float Rating() const;

  /// Shows what has been paid already.
  void PlayReward(const Reward& reward);
  void ClickDouble();
  void PlayDouble();
  void OfferButtons(bool offered);
  void ShowLightning();
  // Stretches of `_sequence`.
  void AppendCount(int gain);
  void AppendStamp(Node& group);
  void AppendStarsAndButtons(const Reward& reward);

  Ref<LevelConfig> levelConfig;
  int score = 0;
  int time = 0;
  int index = 0;

  /// Where the level stands: its stars, and the points carried toward the next.
  int preStar = 0;
  int preScore = 0;
  /// What this panel has paid so far.
  int finalCurScore = 0;
  int finalCurLightning = 0;
  Sequence _sequence;

  FIELDS(GameDialog, tvFinalScore, tvLightning, ratingBar, btContinue, btDouble, lightningContent,
         rateContent, buttonContent)
};
