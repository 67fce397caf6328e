#pragma once

#include "host/online/ads/Overlay.h"
#include "platform/ui/Button.h"

/// Asks the player whether sponsors' advertisements may be fetched.
class ConsentForm final : public Overlay {
 public:
  Signal<bool> onAnswered;

 protected:
  void OnCreate() override;

 private:
  void Answer(bool accepted);

  Ref<Button> btAccept;
  Ref<Button> btRefuse;

  FIELDS(Overlay, btAccept, btRefuse)
};
