#pragma once

#include "core/ui/BaseUIPanel.h"
#include "platform/ui/Slider.h"

/// Shows the progress of a batch of voice packs, and closes itself when the batch ends.
/// Arguments: the opacities, in percent, of the screen's and of the panel's own background.
class UIPanel_ChangeLanguageLode final : public BaseUIPanel {
 public:
  void SetArguments(const Args& arguments) override;
  void Init() override { ShowProgress(0); }

 protected:
  void OnShow() override;

 private:
  void OnProgress(float progress);
  void ShowProgress(float progress);

  Ref<Image> fullBgImage;
  Ref<Image> planBgImage;
  Ref<Label> progressText;
  Ref<Slider> progressSlider;

  FIELDS(BaseUIPanel, fullBgImage, planBgImage, progressText, progressSlider)
};
