#pragma once

#include "core/ui/DialogPanel.h"

/// Base of the dialogs that a game opens over itself, and that can end it.
class GameDialog : public DialogPanel {
 protected:
  /// Goes back to the case hub behind the cover.
  static void ReturnToCaseHome();
  /// Closes at once, telling the game that the player gave up, and returns to the hub.
  void GiveUp();
};
