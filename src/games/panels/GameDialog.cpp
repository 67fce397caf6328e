#include "games/panels/GameDialog.h"

#include "core/GlobalConstant.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/cover/PanelSwitcher.h"

void GameDialog::ReturnToCaseHome() {
  // The stack is the owner, since a dialog that has been closed is gone before the doors meet.
  const Ref<UIPanelManager>& panels = UIPanelManager::Instance();
  const auto whenClosed = [panels] {
    GlobalConstant::CurrentIsTutorial() = false;
    panels->PopUntil(UIPanelName::CaseHome);
  };
  PanelSwitcher::Instance()->SwitchIn(panels, whenClosed, true);
}

void GameDialog::GiveUp() {
  UIPanelManager::Instance()->Close(*this, {false});
  ReturnToCaseHome();
}
