#pragma once

#include "core/ui/BaseUIPanel.h"

/// The title screen. It gives way to the home screen once its bar is full, the start steps have passed and
/// the age notice is not open.
class UIPanel_Splash final : public BaseUIPanel {
 public:
  void Init() override;
  /// Calls `onNext` once the privacy notice has been accepted, now or earlier.
  void CheckPrivacy(Action onNext);

 protected:
  void OnUpdate(float seconds) override;

 private:
  void InitSteps();
  void StartHome();
  void ReportingInformation();
  void ClickAgeTip();

  Ref<Button> btAgeTip;
  Ref<Image> ivBg;
  Ref<Image> ivProgress;

  bool _timeFinish = false;
  bool _initFinish = false;
  bool _showAgeTip = false;
  Activity _ageTipDisposable;

  FIELDS(BaseUIPanel, btAgeTip, ivBg, ivProgress)
};
