#pragma once

#include "core/ui/DialogPanel.h"

/// Asks whether to skip the story. Its argument is the `Action` that skips it.
class UIPanel_PassPlotTip final : public DialogPanel {
 public:
  Ref<Button> skinBtn;
  Ref<Button> notSkinBtn;

  void SetArguments(const Args& arguments) override;
  void Init() override;

 private:
  Action _skip;

  FIELDS(DialogPanel, skinBtn, notSkinBtn)
};
