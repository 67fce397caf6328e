#pragma once

#include "core/Singletons.h"

/// Base of the parts of a panel.
class BaseUIElement : public BaseBehaviour {
 public:
  /// Redraws it from its data.
  virtual void UpdateElement() = 0;
};
