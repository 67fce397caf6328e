#pragma once

#include "games/BaseMiniGameManager.h"
#include "games/config/MiniGameConfig.h"

/// The check that is won by pressing one button.
class EmptyGameManager final : public BaseMiniGameManager<EmptyConfig> {
 public:
  Ref<Button> btComplete;

 private:
  Routine OnInit() override;
  void OnEnter() override;

  FIELDS(BaseMiniGameManager, btComplete)
};
