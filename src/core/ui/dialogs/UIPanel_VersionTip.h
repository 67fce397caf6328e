#pragma once

#include "core/ui/DialogPanel.h"

/// Says that this version may no longer run. It cannot be closed.
class UIPanel_VersionTip final : public DialogPanel {
 public:
  Ref<Button> btExit;
  Ref<Button> btEmail;

  void Init() override;

  FIELDS(DialogPanel, btExit, btEmail)
};
