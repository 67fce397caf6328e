#pragma once

#include "core/ui/DialogPanel.h"

/// Asks the player to accept the terms and the privacy policy; answers [true], or quits.
class UIPanel_Privacy final : public DialogPanel {
 public:
  Ref<Button> btYes;
  Ref<Button> btNo;
  Ref<Label> tvDesc;

  void Init() override;

  FIELDS(DialogPanel, btYes, btNo, tvDesc)
};
