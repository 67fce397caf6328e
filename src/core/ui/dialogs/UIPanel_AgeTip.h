/*
 * A dialog with a single button, which reports its click and closes it.
 */
#pragma once

#include "core/ui/DialogPanel.h"

/// The age-rating notice.
class UIPanel_AgeTip final : public DialogPanel {
 public:
  Ref<Button> btClose;

  void Init() override;

 private:
  void ClickClose();

  FIELDS(DialogPanel, btClose)
};
