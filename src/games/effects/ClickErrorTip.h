#pragma once

#include "core/Singletons.h"

/// The cross of a wrong tap, which destroys itself.
class ClickErrorTip final : public BaseBehaviour {
 protected:
  void OnCreate() override;
};
