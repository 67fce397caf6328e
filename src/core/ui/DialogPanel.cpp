/*
 * Plays the entrance backwards, then closes the panel, and runs `then` last.
 */
#include "core/ui/DialogPanel.h"

#include "core/ui/UIPanelManager.h"

void DialogPanel::Leave(Args result, Action then) {
  dialogTranslateAnim().PlayBackwards([this, result = std::move(result), then = std::move(then)] {
    UIPanelManager::Instance()->Close(*this, result);
    Invoke(then);
  });
}
