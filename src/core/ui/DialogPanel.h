#pragma once

#include "core/ui/BaseUIPanel.h"
#include "core/ui/widgets/DialogTranslateAnim.h"

/// Base of the dialogs: they drop in over a dimmed screen and fade before they are popped.
class DialogPanel : public BaseUIPanel {
 protected:
  /// The entrance; `then` runs when the dialog has arrived.
  void Enter(float delay = 0, Action then = {}) { dialogTranslateAnim().PlayForward(delay, std::move(then)); }
  /// The exit, then the pop with `result`, then `then`.
  void Leave(Args result = {}, Action then = {});

  DialogTranslateAnim& dialogTranslateAnim() const {
    return *Ref(node().GetComponent<DialogTranslateAnim>());
  }
};
