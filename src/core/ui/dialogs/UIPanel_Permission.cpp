/*
 * Its one button first closes the dialog with true as the answer and then opens the settings.
 */
#include "core/ui/dialogs/UIPanel_Permission.h"

#include "core/PermissionHelper.h"
#include "core/ui/UIPanelManager.h"

REGISTER_TYPE(UIPanel_Permission);

void UIPanel_Permission::Init() {
  Enter();
  btRetry->onClick.Connect(this, [this] {
    UIPanelManager::Instance()->Close(*this, {true});
    PermissionHelper::Instance()->OpenSetting();
  });
}
