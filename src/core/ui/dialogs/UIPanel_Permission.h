#pragma once

#include "core/ui/DialogPanel.h"

/// Asks for leave to post notifications, and leads to the system's settings; answers [true].
class UIPanel_Permission final : public DialogPanel {
 public:
  Ref<Button> btRetry;

  void Init() override;

  FIELDS(DialogPanel, btRetry)
};
