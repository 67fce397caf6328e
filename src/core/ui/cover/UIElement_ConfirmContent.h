#pragma once

#include "core/Singletons.h"

/// A button that holds the cover closed until it is tapped.
class UIElement_ConfirmContent final : public BaseBehaviour {
 public:
  Ref<Button> btConfirm;

  void Show(Action confirmAction);

 protected:
  void OnCreate() override;

 private:
  void SetOffered(bool offered);

  Ref<CanvasGroup> _canvasGroup;

  FIELDS(BaseBehaviour, btConfirm)
};
