/*
 * Keeps the list of promoted apps in step with the cloud and picks one to show. Start loads the
 * cached settings and list, then asks for fresh settings and the list's version; only a higher
 * version fetches the list again. Each cloud answer passes through Handling, which runs its step
 * on the main thread or plans a retry. HasDetail and GetRandomDetail draw on the entries that are
 * allowed and have their icon loaded.
 */
#include "services/house_ads/InternalAdManager.h"

#include <algorithm>

#include "platform/device/NativeBridge.h"
#include "platform/device/Store.h"
#include "platform/online/Backend.h"
#include "platform/online/Online.h"
#include "platform/scene/Scheduler.h"
#include "tools/Delay.h"
#include "tools/DelayGame.h"
#include "tools/Logger.h"

namespace Sablecrest {

namespace {

constexpr const char* kVersionKey = "InternalAd.VersionCode";
constexpr const char* kConfigKey = "InternalAd.AppConfig";
constexpr const char* kListKey = "InternalAd.AppDetailList";
constexpr float kRetrySeconds = 5;

using Documents = std::vector<Json>;

void Cache(const char* key, std::string json) {
  app().store().SetString(key, std::move(json));
  app().store().Save();
}

}  // namespace

void InternalAdManager::Setup() {
  Single::Setup();
  packageName = app().device().bridge->getPackageName();
  const BackendOptions options = BackendOptions::From(app().settings()["houseAds"]);
  appId = options.appId;
  cloudApp = online().backend->CreateApp(options, ROOT_NAME);
  Run(this, Start());
}

Routine InternalAdManager::Start() {
  try {
    co_await ReadCache();
  } catch (const DataError&) {
    // The entries go together: a stored version left without its list would make the next start
    // believe the list is up to date.
    for (const char* key : {kVersionKey, kConfigKey, kListKey}) app().store().Delete(key);
  }
  // The cached list gets its icons first, so house ads need not wait for the cloud to answer.
  CheckAppDetailImage();
  GetOrCreateConfig(nullptr);
  CheckAppDetailVersion();
  ready["show"] = [this] { return appConfig.IsOn(); };
}

Routine InternalAdManager::ReadCache() {
  const Store& store = app().store();
  // Without a stored version, -1 makes even a cloud version of 0 count as newer.
  currentVersion = store.GetInt(kVersionKey, -1);
  if (store.Has(kConfigKey)) {
    auto parsing = FromJson<AppConfig>(store.GetString(kConfigKey));
    appConfig = co_await parsing;
  }
  if (store.Has(kListKey)) {
    auto parsing = FromJson<AppDetailList>(store.GetString(kListKey));
    appDetailList = co_await parsing;
  }
}

/// Brings an answer to the main thread. A failure is tried again; a malformed answer only ends its step.
template <class Value>
Reply<Value> InternalAdManager::Handling(std::string warning, Action retry,
                                         std::function<void(const Value&)> handle) {
  // The outcome and value are copied into the action, which runs after this reply has returned.
  // Since the handler runs inside it, the steps below change the settings and list on the main
  // thread only.
  return [=, this](Outcome outcome, Value value) {
    const Action onMainThread = [=] {
      if (!outcome.ok()) {
        Logger::Warn(warning, EnumName(outcome.status), outcome.error);
        return Delay::Add(retry, kRetrySeconds);
      }
      try {
        handle(value);
      } catch (const DataError& error) {
        Logger::Warn(ROOT_NAME, error.what());
      }
    };
    DelayGame::Add(this, onMainThread, 0);
  };
}

void InternalAdManager::GetOrCreateConfig(Action completeAction) {
  const auto retry = [=, this] { GetOrCreateConfig(completeAction); };
  const auto apply = [=, this](const Documents& documents) {
    // No document for this package leaves the settings as they are, and completeAction still runs.
    // If Apply throws, neither the caching nor completeAction is reached.
    if (!documents.empty()) {
      appConfig.Apply(documents.front());
      Cache(kConfigKey, ToJson(appConfig));
    }
    Invoke(completeAction);
  };
  cloudApp->Query(HouseAdPaths::kConfigs, BackendApp::FieldEquals{"packageName", packageName},
                  Handling<Documents>("AppConfig 获取失败, 准备重试...", retry, apply));
}

void InternalAdManager::CheckAppDetailVersion() {
  const auto retry = [this] { CheckAppDetailVersion(); };
  const auto compare = [this](const Json& document) { OnVersion(document["ver_code"].AsInt()); };
  cloudApp->GetDocument(HouseAdPaths::kVersion,
                        Handling<Json>("AppDetailVersion 获取内推信息失败, 尝试重新获取", retry, compare));
}

void InternalAdManager::OnVersion(int version) {
  const Action checkImages = [this] { CheckAppDetailImage(); };
  // With version 4 remembered, a cloud version of 4 or 3 only checks the icons, while 5 fetches
  // the list.
  if (currentVersion >= version) return DelayGame::Add(this, checkImages, 0);

  // The version is remembered only after the new list has been stored. If the app ends or the list
  // is malformed before that, the old number remains and the next start fetches the list again.
  const Action remember = [this, version] {
    currentVersion = version;
    app().store().SetInt(kVersionKey, version);
    app().store().Save();
  };
  UpdateAppDetailList([this, remember] { DelayGame::Add(this, remember, 0); });
}

void InternalAdManager::UpdateAppDetailList(Action completeAction) {
  const auto retry = [=, this] { UpdateAppDetailList(completeAction); };
  const auto replace = [=, this](const Documents& documents) {
    // Reading comes before caching, and caching before completeAction, so a document that throws
    // neither overwrites the cached list nor lets the new version be remembered.
    ReplaceList(documents);
    Cache(kListKey, ToJson(appDetailList));
    Invoke(completeAction);
    CheckAppDetailImage();
  };
  cloudApp->Query(HouseAdPaths::kDetails, std::nullopt,
                  Handling<Documents>("AppDetailList 更新失败, 准备重试...", retry, replace));
}

void InternalAdManager::ReplaceList(const Documents& documents) {
  // The exchange empties the member before the old entries delete their icons. This must come
  // before the new entries look for theirs, or they could load a file that is about to go.
  for (const auto& detail : std::exchange(appDetailList, {})) detail->DiscardImage();
  for (const Json& document : documents) {
    // The running app is left out, so it does not promote itself.
    if (document["packageName"].AsString() == packageName) continue;
    appDetailList.push_back(std::make_shared<AppDetail>(PromotedApp::FromDocument(document)));
  }
}

void InternalAdManager::CheckAppDetailImage() {
  // Holds references and not shared pointers, so a list replaced in the meantime is not kept alive
  // by the routine that walks these.
  std::vector<Ref<AppDetail>> wanted;
  for (const auto& detail : appDetailList) {
    if (detail->show && appConfig.Allows(detail->packageName)) wanted.emplace_back(detail.get());
  }
  Run(&DelayGame::Inst(), CheckImages(std::move(wanted)));
}

Routine InternalAdManager::CheckImages(std::vector<Ref<AppDetail>> details) {
  for (const Ref<AppDetail>& detail : details) {
    // The entry may have gone during one of the waits between frames.
    if (detail) detail->CheckImage();
    // One icon per frame spreads the reading of files, which would otherwise all fall into a
    // single frame.
    co_await NextFrame();
  }
}

bool InternalAdManager::ConditionsHold(const std::vector<std::string>& ignores) const {
  // A condition named in ignores is not even called. With "show" ignored, for example, an ad can
  // be picked although IsOn is false.
  return std::ranges::all_of(ready, [&](const auto& condition) {
    return std::ranges::count(ignores, condition.first) > 0 || condition.second();
  });
}

AppDetailList InternalAdManager::Candidates() const {
  AppDetailList candidates;
  for (const auto& detail : appDetailList) {
    if (appConfig.Allows(detail->packageName) && detail->IsReady()) candidates.push_back(detail);
  }
  return candidates;
}

bool InternalAdManager::HasDetail(const std::vector<std::string>& ignores) const {
  // Draws nothing and leaves the held pick alone, so it can be asked as often as needed before
  // GetRandomDetail.
  return ConditionsHold(ignores) && !Candidates().empty();
}

std::shared_ptr<AppDetail> InternalAdManager::GetRandomDetail(const std::vector<std::string>& ignores) {
  if (!ConditionsHold(ignores)) return nullptr;
  const double now = app().time().fixedNow;
  const auto held = lastGetDetail.lock();
  // Within offsetTime seconds the same app is returned. With 10 seconds and a pick at 100, a call
  // at 105 repeats it and one at 110 draws anew. The link is weak, so a pick whose entry has been
  // destroyed also leads to a new draw.
  if (held && held->IsReady() && now - lastGetDetailTime < appConfig.offsetTime) return held;

  const AppDetailList candidates = Candidates();
  std::vector<int> weights;
  // Weights are added in the order of the candidates, so the drawn index fits both lists.
  for (const auto& candidate : candidates) weights.push_back(candidate->weight);
  const auto drawn = DrawByWeight(weights);
  // When nothing can be drawn, the last pick and its time stay as they were.
  if (!drawn) return nullptr;
  lastGetDetail = candidates[*drawn];
  lastGetDetailTime = now;
  return candidates[*drawn];
}

void InternalAdManager::ResetCooldown() {
  // Without a last pick the next call draws at once, whatever the time.
  lastGetDetail.reset();
  lastGetDetailTime = 0;
}

}  // namespace Sablecrest
