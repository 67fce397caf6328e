#pragma once

#include "core/Singletons.h"

/// Base of the top bar's counters, whose number counts to each new value.
class TopCounter : public BaseBehaviour {
 protected:
  /// Shows `value` at once, and then follows `onChanged` for as long as `owner` lasts.
  void Follow(Owner owner, Label& label, int value, Signal<int>& onChanged);

 private:
  void Show(int value);

  Ref<Label> _label;
  int _shown = 0;
  Sequence _counting;
};
