#pragma once

#include "core/Singletons.h"

/// Brings lightning back while the game runs, and credits the time spent away at the next launch.
class LightningManager final : public BaseManager<LightningManager> {
 public:
  void InitManager() override { SetupLightningTime(); }
  /// Moves the full moment after a grant or, for a negative `value`, a spend.
  void LightningChangeUpdateTime(int value);
  void SaveFullLightningTime() const;

  /// When the lightning would be full at the slower rate of time spent away.
  DateTime fullLightningTime;
  /// Each frame while regenerating: the seconds until `fullLightningTime`, and until the next lightning.
  Signal<double> onFullLightningTimeChange;
  Signal<float> onLightningUnitTimeChange;

 protected:
  void OnUpdate(float seconds) override;

 private:
  void SetupLightningTime();

  /// Seconds gathered toward the next lightning; 0 until aligned with the full moment.
  double time = 0;
};
