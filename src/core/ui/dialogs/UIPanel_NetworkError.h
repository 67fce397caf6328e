#pragma once

#include "core/ui/DialogPanel.h"

/// Says that there is no connection; answers [true] when the player wants to try again.
class UIPanel_NetworkError final : public DialogPanel {
 public:
  Ref<Button> btRetry;

  void Init() override;

  FIELDS(DialogPanel, btRetry)
};
