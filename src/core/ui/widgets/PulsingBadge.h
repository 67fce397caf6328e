#pragma once

#include "core/ui/BaseUIElement.h"

/// Base of the "new" badges: while one is shown, a copy of its word swells and fades over and over.
class PulsingBadge : public BaseUIElement {
 public:
  Ref<Label> topText;

  /// Shows the badge, from transparent.
  void FadeIn();
  void UpdateElement() override {}

 protected:
  void OnShow() override;
  void OnHide() override { _sequence.Rewind().Kill(); }

 private:
  Sequence _sequence;

  FIELDS(BaseUIElement, topText)
};
