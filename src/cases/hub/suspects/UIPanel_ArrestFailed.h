#pragma once

#include "core/ui/DialogPanel.h"
#include "platform/ui/Button.h"

/// Tells the player that the suspect just arrested is not the culprit.
class UIPanel_ArrestFailed final : public DialogPanel {
 public:
  Ref<Button> btContinue;

  void Init() override;

 private:
  void ClickContinue();

  FIELDS(DialogPanel, btContinue)
};
