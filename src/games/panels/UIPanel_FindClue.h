#pragma once

#include "cases/content/ClueConfig.h"
#include "core/ui/DialogPanel.h"

/// A mini game's result: the clue, and the time it took.
class UIPanel_FindClue final : public DialogPanel {
 public:
  Ref<Image> ivClue;
  Ref<Label> tvName;
  Ref<Label> tvTime;
  Ref<Button> btContinue;

  /// [clue, seconds used, title]
  void SetArguments(const Args& arguments) override;
  void Init() override;

 private:
  void ClickContinue();

  Ref<ClueConfig> clueConfig;
  int time = 0;
  std::string title;

  FIELDS(DialogPanel, ivClue, tvName, tvTime, btContinue)
};
