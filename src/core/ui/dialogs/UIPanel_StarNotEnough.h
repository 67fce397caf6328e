#pragma once

#include "core/ui/DialogPanel.h"

/// Says that the case has too few stars left, and sends the player to the crime scenes.
class UIPanel_StarNotEnough final : public DialogPanel {
 public:
  Ref<Button> btContinue;

  void Init() override;

  FIELDS(DialogPanel, btContinue)
};
