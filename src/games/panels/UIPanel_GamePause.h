#pragma once

#include "games/panels/GameDialog.h"

/// The pause dialog. Its result is empty to play on, and [false] to leave.
class UIPanel_GamePause final : public GameDialog {
 public:
  Ref<Button> btContinue;
  Ref<Button> btExit;

  void Init() override;

  FIELDS(GameDialog, btContinue, btExit)
};
