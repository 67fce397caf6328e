#pragma once

#include "core/Singletons.h"

/// Gives the toggle on its node the look of a plain tab.
class TabItem final : public BaseBehaviour {
 public:
  Color normalTextColor{0, 0, 0, 1};
  Color selectedTextColor{0, 0, 0, 1};
  Ref<Label> text;
  Ref<Image> selectedShowImage;

 protected:
  void OnCreate() override;

 private:
  void Apply(bool on);

  FIELDS(BaseBehaviour, normalTextColor, selectedTextColor, text, selectedShowImage)
};
