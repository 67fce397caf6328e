#pragma once

#include "core/ui/DialogPanel.h"

/// The language picker, whose items act by themselves.
class UIPanel_Language final : public DialogPanel {
 public:
  Ref<Button> btClose;

  void Init() override;

  FIELDS(DialogPanel, btClose)
};
