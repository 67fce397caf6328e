#pragma once

#include <array>

#include "core/Singletons.h"

/// What stars cost, and the numbers that the games fall back on. A case is its `CaseName` number, levels
/// count from 1, and a level's score is only the part earned toward its next star.
class PresetConfig final : public Singleton<PresetConfig> {
 public:
  struct StarProgress {
    int targetStar = 0;
    int targetScore = 0;
  };

  static constexpr int LevelTotalStar = 5;

  /// What the next star costs; 0 when there is none.
  int GetStarScore(int caseIndex, int star, int levelIndex) const;
  /// How full the star bar is drawn.
  float GetStarProgress(int caseIndex, int star, int score, int levelIndex) const;
  int GetDistanceNextStarScore(int caseIndex, int star, int score, int levelIndex) const;
  /// Where a level stands after gaining `addScore`.
  StarProgress GetTargetStarProgress(int caseIndex, int star, int score, int addScore, int levelIndex) const;

  int GetTime(int /*star*/) const { return 30; }
  int GetMiniGameTime() const { return 60; }
  int GetLostTargetCount(int /*star*/) const { return 8; }
  int GetFindDifferenceTargetCount(int /*star*/) const { return 8; }
  int GetJigsawPieceCount(int star) const;

  float starCoefficient = 1;

 private:
  static constexpr std::array jigsawPieceCountList{8, 9, 10, 11, 12};
};
