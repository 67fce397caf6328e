/*
 * Enters, and leaves when the close button is clicked.
 */
#include "core/ui/settings/UIPanel_Language.h"

REGISTER_TYPE(UIPanel_Language);

void UIPanel_Language::Init() {
  Enter();
  btClose->onClick.Connect(this, [this] { Leave(); });
}
