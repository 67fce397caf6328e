#pragma once

#include "games/panels/GameDialog.h"

/// Offers more time for a video. Its result is [seconds] to play on, and [false] to give up.
class UIPanel_TimeUp final : public GameDialog {
 public:
  Ref<Button> btExit;
  Ref<Button> btAddTime;
  Ref<Label> tvTargetRemaining;
  Ref<Label> tvAdOvertime;
  /// With a count of the targets left, and without.
  Ref<Node> content1;
  Ref<Node> content2;

  /// [targets left], which is -1 for a game that counts none.
  void SetArguments(const Args& arguments) override;
  void Init() override;

 private:
  void ClickAddTime();

  int targetNum = -1;

  FIELDS(GameDialog, btExit, btAddTime, tvTargetRemaining, tvAdOvertime, content1, content2)
};
