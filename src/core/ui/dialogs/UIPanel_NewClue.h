#pragma once

#include "core/ui/DialogPanel.h"

class ClueConfig;

/// Shows a clue that has just been found. Its argument is the `ClueConfig`.
class UIPanel_NewClue final : public DialogPanel {
 public:
  Ref<Image> ivClue;
  Ref<Label> tvName;
  Ref<Button> btContinue;

  void SetArguments(const Args& arguments) override;
  void Init() override;

 private:
  Ref<ClueConfig> clueConfig;

  FIELDS(DialogPanel, ivClue, tvName, btContinue)
};
