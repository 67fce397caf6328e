/*
 * Sends each closing and opening of the cover to the doors or the title card, as isGame says, with
 * the caller's actions tied to their owner. SwitchOut needs the same isGame as the SwitchIn before
 * it, or the look that was closed stays closed.
 */
#include "core/ui/cover/PanelSwitcher.h"

#include "core/LogUtils.h"
#include "core/audio/FeedbackHelper.h"

REGISTER_TYPE(PanelSwitcher);

void PanelSwitcher::SwitchIn(Owner owner, Action inCompleteAction, bool autoOut, Action autoOutCompleteAction,
                             bool isGame, const std::string& name) {
  LogUtils::Log(fmt::format("SwitchIn  autoOut: {}  isGame: {}", autoOut, isGame));
  FeedbackHelper::CloseDoor();
  Action whenClosed = Owned(owner, std::move(inCompleteAction));
  if (isGame) {
    uiElementGame->SwitchIn(name, std::move(whenClosed));
  } else {
    uiElementNormal->SwitchIn(std::move(whenClosed), autoOut, Owned(owner, std::move(autoOutCompleteAction)));
  }
}

void PanelSwitcher::SwitchOut(Owner owner, Action outCompleteAction, bool showConfirm, bool isGame,
                              float waitForSeconds) {
  LogUtils::Log(fmt::format("SwitchOut  showConfirm: {}  isGame: {}", showConfirm, isGame));
  Action whenOpen = Owned(std::move(owner), std::move(outCompleteAction));
  if (isGame) {
    // The routine belongs to the switcher, not to the caller, so the cover still opens when the
    // caller's panel is destroyed during the wait.
    Run(this, uiElementGame->SwitchOut(std::move(whenOpen), showConfirm, waitForSeconds));
  } else {
    Run(this, uiElementNormal->SwitchOut(std::move(whenOpen), showConfirm));
  }
}

bool PanelSwitcher::IsUp() const { return uiElementNormal->IsUp() || uiElementGame->IsUp(); }
