#pragma once

#include "core/Singletons.h"

/// The start-up object of the first scene: it adds the managers and initialises them in their order.
class Main final : public ComponentSingleton<Main> {
 public:
  /// The layer that toasts are placed under.
  Ref<Node> toastContent;

  void InitManager();
  /// Zeroes the day's statistics when the last reset was on another day.
  static void ResetDailyStatistics();

 protected:
  void OnStart() override;

  FIELDS(BaseBehaviour, toastContent)
};
