/*
 * Fetches the remote values and copies them into this object and into the switches of
 * `TestManager`. The steps run as a chain of callbacks on the main thread: fetch, activate, read,
 * then the caller's `onRead`. A step that fails logs the reason and ends the chain, which leaves
 * the current values in force.
 */
#include "core/RemoteConfigManager.h"

#include "core/LogUtils.h"
#include "core/TestManager.h"
#include "core/ui/UIPanelHelper.h"
#include "platform/online/Online.h"
#include "platform/online/RemoteValues.h"
#include "tools/native/Bridge.h"

namespace {

constexpr const char* kMinVersionKey = "minAvailableVersionCode";
constexpr const char* kSchemeKey = "navigationScheme";

}  // namespace

void RemoteConfigManager::Init() {
  LogUtils::Log("开始初始化 RemoteConfigManager");
  // Defaults go in before the fetch is started, so both keys have a value of 1 whatever its
  // outcome.
  SetDefaults();
  // A minimum interval of zero lets each launch ask for fresh values instead of being held to
  // recently fetched ones.
  online().remoteValues->Configure({.minimumFetchIntervalSeconds = 0, .fetchTimeoutSeconds = 0});
  FetchAndGetValues();
}

void RemoteConfigManager::SetDefaults() {
  online().remoteValues->SetDefaults(Json::Members{{kMinVersionKey, 1}, {kSchemeKey, 1}});
}

void RemoteConfigManager::FetchAndGetValues(Action onRead) {
  LogUtils::Log("开始获取远程配置...");
  online().remoteValues->Fetch(
      0, OnMainThread(this, [this, onRead](const Outcome& fetch) { OnFetched(fetch, onRead); }));
}

void RemoteConfigManager::OnFetched(const Outcome& fetch, Action onRead) {
  if (fetch.status == RequestStatus::Cancelled) return LogUtils::Log("远程配置获取被取消");
  if (!fetch.ok()) return LogUtils::Log("远程配置获取失败: " + fetch.error);
  LogUtils::Log("远程配置获取成功，准备激活配置");
  // Fetched values don't take effect until they are activated, so reading them here would still
  // give the earlier ones.
  online().remoteValues->Activate(
      OnMainThread(this, [this, onRead](const Outcome& activation) { OnActivated(activation, onRead); }));
}

void RemoteConfigManager::OnActivated(const Outcome& activation, const Action& onRead) {
  if (!activation.ok()) return LogUtils::Log("远程配置激活失败: " + activation.error);
  LogUtils::Log("远程配置激活成功，准备获取值");
  GetValues();
  Invoke(onRead);
}

// Needs a live `TestManager`, since its instance is dereferenced at once.
void RemoteConfigManager::GetValues() {
  LogUtils::Log("开始获取远程配置值...");
  const RemoteValues& values = *online().remoteValues;
  TestManager& switches = *TestManager::Instance();
  // The reads run in order, and the first one that throws skips the rest. If `navigationScheme`
  // can't be read, the new minimum version stays, while the scheme and both switches keep their
  // former values. The error goes no further, so `OnActivated` still calls `onRead`.
  try {
    minAvailableVersionCode = values.GetInt(kMinVersionKey);
    NavigationScheme = values.GetInt(kSchemeKey);
    switches.starScoreLow = values.GetBool("starScoreLow");
    switches.analyzableTimeLow = values.GetBool("analyzableTimeLow");
  } catch (const DataError& error) {
    LogUtils::Log(
        fmt::format("远程配置获取失败，异常信息: {}\n堆栈: RemoteConfigManager::GetValues", error.what()));
  }
  LogUtils::Log(fmt::format(
      "minAvailableVersionCode: {}  navigationScheme: {}  starScoreLow: {}  analyzableTimeLow: {}",
      minAvailableVersionCode, NavigationScheme, switches.starScoreLow, switches.analyzableTimeLow));
}

bool RemoteConfigManager::CheckVersionAvailable() const {
  // The minimum itself is allowed: with a minimum of 12, version code 12 passes and 11 opens the
  // notice. Before a read has succeeded the minimum is 0.
  if (Sablecrest::Bridge::Bridge::GetVersionCode() >= minAvailableVersionCode) return true;
  LogUtils::Log("当前版本不可用");
  UIPanelHelper::Instance()->PushVersionTip();
  return false;
}
