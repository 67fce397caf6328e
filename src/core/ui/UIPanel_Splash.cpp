/*
 * Runs the start sequence behind a progress bar and then has the cover switch to the home screen.
 * Init starts the remote config and, a moment later, InitSteps, while OnUpdate fills the bar
 * independently. Both paths end in StartHome, as does closing the age notice, and each first sets
 * or clears its own flag. StartHome returns until all three conditions hold, so whichever comes
 * last makes the switch.
 */
#include "core/ui/UIPanel_Splash.h"

#include <algorithm>

#include "core/GlobalConstant.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/RemoteConfigManager.h"
#include "core/TaskManager.h"
#include "core/Utils.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "platform/assets/Localization.h"
#include "services/attribution/InstallReferrer.h"

REGISTER_TYPE(UIPanel_Splash);

namespace {

constexpr double kStepDelay = 0.1;
// The bar never fills faster than this, even when the loading tasks are done at once.
constexpr float kLeastSeconds = 3;
/// The share of the bar that waits for the loading tasks.
constexpr float kLoadingShare = 0.4f;

void StartReferrerClient() {
  const auto helper = app().device().bridge->create();
  helper->setListener(std::make_shared<Sablecrest::InstallReferrer::InstallReferrer::Listener>());
  helper->getUniquePsuedoID();
  helper->initReferrerClient();
}

}  // namespace

void UIPanel_Splash::Init() {
  Log::Info("Splash Init begin");
  btAgeTip->onClick.Connect(this, [this] { ClickAgeTip(); });
  // The native size has to be set first, because the covering scale is worked out from the node.
  ivBg->SetNativeSize();
  ivBg->node().SetScale(Utils::GetFitScale(ivBg->node(), FitType::Cover));
  Log::Info("Background setup complete");
  ivProgress->SetFillAmount(0);

  Log::Info("Initializing remote config");
  RemoteConfigManager::Instance()->Init();
  Log::Info("Starting InitSteps after delay");
  After(this, kStepDelay, [this] { InitSteps(); });
}

void UIPanel_Splash::OnUpdate(float seconds) {
  if (_timeFinish) return;
  // With no task done the bar may reach 0.6, with half of them 0.8, and 1 only when all are done.
  // Each frame adds at most seconds / 3 towards that target.
  const float target = 1 - (1 - TaskManager::Instance()->Progress()) * kLoadingShare;
  ivProgress->SetFillAmount(std::min(target, ivProgress->fillAmount() + seconds / kLeastSeconds));
  if (ivProgress->fillAmount() < 1) return;
  _timeFinish = true;
  StartHome();
}

void UIPanel_Splash::InitSteps() {
  Log::Info("InitSteps begin");
  BuriedPointHelper::Instance()->Init();
  if (!GlobalConstant::TEST_MODE()) {
    const bool available = RemoteConfigManager::Instance()->CheckVersionAvailable();
    Log::Info(fmt::format("Version check result: {}", available));
    // The flag stays unset here, so a version that is not available keeps the player on this
    // screen, however full the bar is.
    if (!available) return;
  }
  _initFinish = true;
  Log::Info("InitSteps complete, starting home");
  StartHome();
  ReportingInformation();
}

void UIPanel_Splash::StartHome() {
  Log::Info(fmt::format("StartHome called. TimeFinish: {}, InitFinish: {}, ShowAgeTip: {}", _timeFinish,
                        _initFinish, _showAgeTip));
  if (!_timeFinish || !_initFinish || _showAgeTip) return;
  Log::Info("Switching to home panel");
  // A finger that is already down would otherwise open the notice behind the closing doors.
  btAgeTip->interactable = false;
  PanelSwitcher::Instance()->SwitchIn(
      this, [] { UIPanelHelper::Instance()->PushHomeAndReplace(); }, true);
}

void UIPanel_Splash::ReportingInformation() {
  const int launches = app().store().GetInt(PrefsKeys::NumberProgramStarts) + 1;
  PrefsUtil::SetInt(PrefsKeys::NumberProgramStarts, launches);
  BuriedPointHelper::Instance()->TrackEvent("splash_init", {{"data", std::to_string(launches)}});
  // The stored count is 0 before the first launch, so 1 marks that launch; the language and the
  // install referrer are reported only then.
  if (launches != 1) return;
  BuriedPointHelper::Instance()->TrackEvent("choose_by_system",
                                            {{"language", app().localization().language()}});
  StartReferrerClient();
}

void UIPanel_Splash::ClickAgeTip() {
  BuriedPointHelper::Instance()->AllButtonClick("启动页点击适龄提示");
  _showAgeTip = true;
  // Stops the short wait left from a notice closed just before. It would otherwise clear the flag
  // while the new notice is open and let the home screen replace it.
  _ageTipDisposable.Stop();
  UIPanelHelper::Instance()->PushAgeTip()->onPop.Connect(this, [this](const Args&) {
    _ageTipDisposable = After(this, kStepDelay, [this] {
      _showAgeTip = false;
      StartHome();
    });
  });
}

void UIPanel_Splash::CheckPrivacy(Action onNext) {
  if (app().store().GetInt(PrefsKeys::Privacy) == 1) return Invoke(onNext);
  UIPanelHelper::Instance()->PushPrivacy()->onPop.Connect(this, [this, onNext](const Args&) {
    PrefsUtil::SetInt(PrefsKeys::Privacy, 1);
    After(this, kStepDelay, [onNext] { Invoke(onNext); });
  });
}
