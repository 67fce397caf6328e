/*
 * Offers two separate ways to run house ads. `Init()` checks the back-end's dependencies and
 * starts the shared engine, while the `Init` with arguments builds a data layer whose
 * configuration arrives later. `IsShowAd` and `ShowRandomAd` serve the second way and refuse until
 * there is a configuration, from the cloud or from `CreateAppConfig`. The time of the last ad and
 * the number shown are kept in memory only.
 */
#include "services/house_ads/kit/InternalAdManager.h"

#include "platform/base/Log.h"
#include "platform/device/NativeBridge.h"
#include "platform/online/Backend.h"
#include "platform/online/Online.h"
#include "platform/scene/Scheduler.h"
#include "services/house_ads/InternalAdManager.h"
#include "services/house_ads/kit/Constants.h"
#include "services/house_ads/kit/DataManager.h"
#include "services/house_ads/kit/InternalLogUtils.h"
#include "tools/native/NativeAPI.h"

namespace Sablecrest::InternalAd {

InternalAdManager::InternalAdManager() = default;
// Defined here, where `DataManager` is a complete type, as destroying the `unique_ptr` to it
// requires.
InternalAdManager::~InternalAdManager() = default;

InternalAdManager& InternalAdManager::Instance() { return app().Static<InternalAdManager>(); }

void InternalAdManager::Init() {
  online().backend->CheckDependencies(OnMainThread(this, [this](DependencyStatus status) {
    if (status == DependencyStatus::Available) return StartEngine();
    Log::Error("The back-end's dependencies can't be resolved: " + EnumName(status));
  }));
}

void InternalAdManager::StartEngine() {
  online().backend->DefaultApp();
  Log::Info("The back-end is ready");
  Sablecrest::InternalAdManager::Inst().Setup();
  online().backend->EnableCrashReports();
  Post(this, [this] { onInitSuccessListener.Emit(); });
}

void InternalAdManager::ClickAdDetail(const AppDetail& detail) {
  NativeAPI::Inst().OpenAppStore(detail.packageName, Constants::kStorePackage);
}

void InternalAdManager::Init(const std::string& appid, bool useTestEnvironment, bool isLog) {
  // Set first, since building the `DataManager` can already log errors.
  InternalLogUtils::isLog() = isLog;
  identifier = app().device().bridge->getPackageName();
  dataManager = std::make_unique<DataManager>(appid, useTestEnvironment);
  dataManager->client().GetConfig(identifier,
                                  [this](Bean::InternalAdConfig read) { config = std::move(read); });
}

void InternalAdManager::CreateAppConfig(const std::string& appName) {
  // A configuration that has already come is kept; one that comes later still replaces the
  // default.
  if (config) return;
  config.emplace();
  InternalLogUtils::Log("Default configuration for " + appName);
}

// With an `offsetTime` of 30 and the last ad at 100, 120 is too soon and 130 is not. A negative
// `showCount` sets no limit, while 3 refuses once three ads were shown. Each check applies only
// when its flag is passed, and before the first ad there is no interval to wait out.
bool InternalAdManager::IsShowAd(bool isCheckOffsetTime, bool isCheckCount) const {
  if (!config || !config->IsOn()) return false;
  const bool tooSoon = _lastShownAt && app().time().now - *_lastShownAt < config->offsetTime;
  const bool tooMany = config->showCount >= 0 && _shownCount >= config->showCount;
  return !(isCheckOffsetTime && tooSoon) && !(isCheckCount && tooMany);
}

std::optional<Bean::InternalAdDetailLocal> InternalAdManager::ShowRandomAd() {
  // Both flags are off, so the interval and the count aren't applied here; a caller that wants
  // them asks `IsShowAd` first.
  if (!dataManager || !IsShowAd(false, false)) return std::nullopt;
  localAdList = dataManager->LocalAds();
  std::vector<int> weights;
  for (const auto& [detail, iconPath] : localAdList) {
    // The game itself and apps that the configuration rules out get weight 0 instead of being
    // skipped, so that a drawn position still fits `localAdList`.
    weights.push_back(detail.packageName != identifier && config->Allows(detail.packageName) ? detail.weight
                                                                                             : 0);
  }
  const auto drawn = DrawByWeight(weights);
  if (!drawn) return std::nullopt;
  _lastShownAt = app().time().now;
  ++_shownCount;
  return localAdList[*drawn];
}

void InternalAdManager::ClickAd(const std::string& packageName) {
  app().device().bridge->startAppDetail(packageName, Constants::kStorePackage);
}

}  // namespace Sablecrest::InternalAd
