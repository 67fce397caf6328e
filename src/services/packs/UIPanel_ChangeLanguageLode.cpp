/*
 * Follows the manager's progress signal while shown, sets the slider and label from it, and takes
 * the first value of about 1 as the end, whether or not the download succeeded; it then stops
 * listening and closes half a second later.
 */
#include "services/packs/UIPanel_ChangeLanguageLode.h"

#include <algorithm>

#include "core/ui/UIPanelManager.h"
#include "core/ui/widgets/Extensions.h"
#include "services/packs/OnDemandAssetManager.h"

REGISTER_TYPE(UIPanel_ChangeLanguageLode);

namespace {

constexpr double kCloseDelay = 0.5;
constexpr float kTolerance = 1e-6f;

// Takes the percentage as an int or a float: 50 and 50.0 both give 0.5.
float FromPercent(const Arg& percent) {
  return (percent.Is<int>() ? static_cast<float>(percent.Get<int>()) : percent.Get<float>()) / 100;
}

}  // namespace

void UIPanel_ChangeLanguageLode::SetArguments(const Args& arguments) {
  ColorExtension::SetOpacity(*fullBgImage, FromPercent(arguments.at(0)));
  ColorExtension::SetOpacity(*planBgImage, FromPercent(arguments.at(1)));
}

void UIPanel_ChangeLanguageLode::OnShow() {
  if (const auto& packs = OnDemandAssetManager::Instance()) {
    packs->onProgressValueChanged.Connect(whileShown(), [this](float progress) { OnProgress(progress); });
  }
}

void UIPanel_ChangeLanguageLode::OnProgress(float progress) {
  progress = std::clamp(progress, 0.0f, 1.0f);
  ShowProgress(progress);
  if (1 - progress >= kTolerance) return;
  // Whatever is reported from here on is another download's.
  OnDemandAssetManager::Instance()->onProgressValueChanged.Disconnect(whileShown());
  After(this, kCloseDelay, [this] { UIPanelManager::Instance()->Close(*this); });
}

void UIPanel_ChangeLanguageLode::ShowProgress(float progress) {
  progressSlider->SetValue(progress);
  // The cast cuts off the fraction, so 0.999 still reads 99%.
  progressText->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
}
