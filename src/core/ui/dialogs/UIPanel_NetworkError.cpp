/*
 * Leaves with true as the answer once retry is pressed.
 */
#include "core/ui/dialogs/UIPanel_NetworkError.h"

REGISTER_TYPE(UIPanel_NetworkError);

void UIPanel_NetworkError::Init() {
  Enter();
  btRetry->onClick.Connect(this, [this] { Leave({true}); });
}
