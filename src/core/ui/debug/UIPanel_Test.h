#pragma once

#include <string>

#include "core/ui/BaseUIPanel.h"
#include "platform/ui/Toggle.h"

/// The developers' panel of switches and actions, which the home screen offers in test mode.
class UIPanel_Test final : public BaseUIPanel {
 public:
  Ref<Button> btClose, btDeleteAllKey, btAddLightning, btUseLightning;
  Ref<Label> tvLightning, tvFullLightningTime;
  /// Hidden; copied for each switch and each action.
  Ref<Toggle> defaultToggle;
  Ref<Button> defaultButton;
  std::string channel;

  void Init() override;

 protected:
  void OnShow() override;

 private:
  void AddSwitches();
  void AddActions();
  void ShowLightning(int lightning);

  FIELDS(BaseUIPanel, btClose, btDeleteAllKey, btAddLightning, btUseLightning, tvLightning,
         tvFullLightningTime, defaultToggle, defaultButton, channel)
};
