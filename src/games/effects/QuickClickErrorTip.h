#pragma once

#include "core/ui/widgets/CountdownTimer.h"
#include "platform/Engine.h"

/// Makes a player who taps blindly wait a few seconds, and destroys itself.
class QuickClickErrorTip final : public BaseBehaviour {
 public:
  Ref<Label> tvTime;
  Ref<Node> content;
  Ref<CountdownTimer> countdownTimer;

 protected:
  void OnCreate() override;

  FIELDS(BaseBehaviour, tvTime, content, countdownTimer)
};
