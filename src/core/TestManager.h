#pragma once

#include "core/Singletons.h"

/// The developer switches. Remote values set the first two, the debug panel all of them.
class TestManager final : public BaseManager<TestManager> {
 public:
  /// Every star of a level costs 100 points.
  bool starScoreLow = false;
  /// An analysis takes no time.
  bool analyzableTimeLow = false;
  bool unlockCase = false;
  bool unlockLevel = false;
  /// A finished mini game does not collect its clue, so it can be played again.
  bool miniGameNotCollectionClue = false;
  /// A rewarded video is granted without being shown.
  bool blockAd = false;
};
