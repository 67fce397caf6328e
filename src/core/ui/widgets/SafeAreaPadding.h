#pragma once

#include "core/Singletons.h"

/// Keeps a node that fills the screen clear of notches and system bars.
class SafeAreaPadding final : public BaseBehaviour {
 public:
  bool top = false;
  bool bottom = false;

 protected:
  void OnCreate() override { Refresh(); }
  void OnUpdate(float) override { Refresh(); }

 private:
  void Refresh();

  Rect LastSafeArea;

  FIELDS(BaseBehaviour, top, bottom)
};
