/*
 * Works out star prices and the progress made toward them. `GetStarScore` is the one source of
 * prices, and the other star methods build on it, so the tutorial, the low-score switch and the
 * coefficient reach them all. They take its 0 as the sign that no star is left.
 */
#include "core/PresetConfig.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/GlobalConstant.h"
#include "core/TestManager.h"

namespace {

/// What each star costs, counted from the one before it.
using Row = std::array<int, PresetConfig::LevelTotalStar>;

// The prices are steps and not totals: all five stars of the first row take 205 + 621 + 792 + 880
// + 1024 = 3522 points.
constexpr Row starScores[] = {{205, 621, 792, 880, 1024},
                              {275, 900, 1208, 1424, 1792},
                              {286, 1178, 1624, 1968, 2560},
                              {317, 1317, 1832, 2240, 2944},
                              {352, 1392, 2080, 2720, 3840}};
constexpr int kLowStarScore = 100;
constexpr float kOverHalfFill = 0.62f;

// Each level takes the next row, but the early cases stop short of the dear ones.
const Row& RowOf(int caseIndex, int levelIndex) {
  // The smaller index picks the row: case 2, level 4 uses row 2, and case 5, level 4 uses row 4.
  // Indexes below 1 use the first row and those above 5 the last.
  const int row = std::clamp<int>(std::min(caseIndex, levelIndex), 1, std::size(starScores));
  return starScores[row - 1];
}

}  // namespace

int PresetConfig::GetStarScore(int caseIndex, int star, int levelIndex) const {
  if (star >= LevelTotalStar) return 0;
  // Checked after the star limit, so even at the low price a level ends at five stars.
  if (GlobalConstant::CurrentIsTutorial() || TestManager::Instance()->starScoreLow) return kLowStarScore;
  const int score = RowOf(caseIndex, levelIndex)[std::max(star, 0)];
  if (std::abs(starCoefficient - 1) < 0.001f) return score;
  // The fraction is cut off: 205 at a coefficient of 0.5 costs 102.
  return static_cast<int>(static_cast<float>(score) * starCoefficient);
}

float PresetConfig::GetStarProgress(int caseIndex, int star, int score, int levelIndex) const {
  const int threshold = GetStarScore(caseIndex, star, levelIndex);
  if (threshold == 0 || score >= threshold) return 0;
  const float ratio = static_cast<float>(score) / static_cast<float>(threshold);
  // Between half and nearly full the bar stands still at 0.62. With a price of 205, a score of 82
  // draws 0.4, while 110 and 190 both draw 0.62.
  return ratio > 0.5f && ratio < 0.99f ? kOverHalfFill : ratio;
}

int PresetConfig::GetDistanceNextStarScore(int caseIndex, int star, int score, int levelIndex) const {
  const int threshold = GetStarScore(caseIndex, star, levelIndex);
  // A score that already reaches the price gets the full price back, not 0 or a negative distance.
  return threshold != 0 && threshold > score ? threshold - score : threshold;
}

// Spends the points star by star. At case 1, level 1 with normal prices, star 0 with 100 points
// gaining 800 has 900: 205 and 621 are paid, leaving star 2 with 74 points. The loop ends at the
// fifth star because its price is 0, and points left over stay in `targetScore`.
PresetConfig::StarProgress PresetConfig::GetTargetStarProgress(int caseIndex, int star, int score,
                                                               int addScore, int levelIndex) const {
  StarProgress progress{star, score + addScore};
  while (const int threshold = GetStarScore(caseIndex, progress.targetStar, levelIndex)) {
    if (progress.targetScore < threshold) break;
    progress.targetScore -= threshold;
    ++progress.targetStar;
  }
  return progress;
}

int PresetConfig::GetJigsawPieceCount(int star) const {
  return jigsawPieceCountList[std::clamp<int>(star, 0, jigsawPieceCountList.size() - 1)];
}
