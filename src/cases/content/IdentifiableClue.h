#pragma once

#include "cases/content/ClueConfig.h"
#include "games/config/MiniGameConfig.h"

/// A clue that is unlocked with stars and then checked by winning a mini game.
class IdentifiableClue final : public ClueConfig {
 public:
  /// May be absent.
  Ref<DialogueConfig> unlockDialogue;
  /// Its `clueConfig` is what the check finds.
  Ref<MiniGameConfig> miniGameConfig;
  int unlockConsumerStar = 1;
  int checkConsumerLightning = 10;

  bool IsUnlock() const;
  bool IsChecked() const;

  ClueType GetClueType() const override { return ClueType::Identifiable; }
  void Describe(Fields& fields) override;
};
