/*
 * Decides which packs the delivered cases need, records their state by name, and fetches missing
 * ones singly. InitManager lists the voice packs and records each content pack, sending absent
 * ones through LodeAssetPack into a retrying coroutine. Voice bundles go through
 * LodeAssetBundleAudio, which loads from the device or runs DownloadVoice, with loadingSceneState
 * showing how far it has got. InitManager has to run first, since both paths refuse names it has
 * not recorded.
 */
#include "services/packs/OnDemandAssetManager.h"

#include <algorithm>
#include <cmath>

#include "cases/content/CaseName.h"
#include "core/GlobalConstant.h"
#include "core/PrefsKeys.h"
#include "core/TestManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Localization.h"
#include "platform/base/Strings.h"
#include "platform/online/Online.h"
#include "platform/online/Reachability.h"
#include "services/packs/PackLog.h"
#include "tools/bundles/ABManager.h"

using enum OnDemandAssetManager::LoadingSceneState;

namespace {

/// A download that moves by less than `kLeastProgress` for more than so many frames is called stalled.
constexpr int kStallFrames = 30;
constexpr float kLeastProgress = 0.001f;

// Cases numbered from NeedAudioCaseId upwards, that one included. Despite the constant's name,
// this choice governs content packs as well as voice packs.
std::vector<std::string_view> DeliveredCases() {
  std::vector<std::string_view> names;
  for (const auto& [name, member] : EnumTable(CaseName{})) {
    if (static_cast<int>(member) >= GlobalConstant::NeedAudioCaseId) names.push_back(name);
  }
  return names;
}

void TrackSuccess(const std::string& event, const std::string& parameter) {
  BuriedPointHelper::Instance()->TrackEvent(event, EventParameters{{parameter, "success"}});
}

}  // namespace

void OnDemandAssetManager::InitManager() {
  BaseManager::InitManager();
  _downStates.clear();
  _onDemandAssetPackNameList.clear();

  // Both languages are listed whatever the current one is, so three delivered cases give six
  // names; CurrentLanguagePacks narrows them later.
  for (const std::string_view caseName : DeliveredCases()) {
    for (const char* language : {"0", "1"}) {
      _onDemandAssetPackNameList.push_back(GetAudioAbName(language, caseName));
    }
  }
  if (_onDemandAssetPackNameList.empty()) PackLog::Error("警告: 资源包列表为空，请检查案例配置和语言设置");

  for (const std::string_view caseName : DeliveredCases()) {
    PackLog::Attempt(fmt::format("处理案例资源包时出错: {}, 错误:", caseName),
                     [&] { TrackContentPack(caseName); });
  }
}

void OnDemandAssetManager::TrackContentPack(std::string_view caseName) {
  const std::string name = GetContentAbName(caseName);
  const bool loaded = GetDownloadState(caseName, false);
  // The entry must exist before LodeAssetPack is called, which turns away names without one. A
  // pack already on the device is recorded as loaded and sends no analytics event.
  _downStates[name] = {.abName = name, .loaded = loaded};
  if (loaded) return;
  LodeAssetPack(this, name, [name](bool delivered) {
    if (delivered) TrackSuccess("download_module", name);
  });
}

void OnDemandAssetManager::OnDestroy() {
  // Listeners go first, because clearing a batch that shows progress emits a final 1, which would
  // otherwise reach them during shutdown.
  onProgressValueChanged.Clear();
  ClearDownLoadAssetPacks();
}

std::string OnDemandAssetManager::GetContentAbName(std::string_view caseName) {
  return "case_" + Strings::ToLower(caseName);
}

// Accepts the codes "0" and "1" as well as the localization's own language values: "0" with a case
// named Abc gives "case_abc_zh".
std::string OnDemandAssetManager::GetAudioAbName(std::string_view language, std::string_view caseName) {
  if (language == "0" || Language::IsChinese(language)) return GetContentAbName(caseName) + "_zh";
  if (language == "1" || language == Language::kEnglish) return GetContentAbName(caseName) + "_en";
  Sablecrest::Logger::Warn("不存在该语言包", "AAB");
  return {};
}

std::vector<std::string> OnDemandAssetManager::CurrentLanguagePacks() const {
  const std::string suffix(PrefsKeys::LanguageAssetName(app().localization().language()));
  std::vector<std::string> packs = _onDemandAssetPackNameList;
  std::erase_if(packs, [&](const std::string& pack) { return !pack.ends_with(suffix); });
  return packs;
}

// An exception from the query leaves the answer at false, so the pack counts as missing and may be
// requested again.
bool OnDemandAssetManager::IsOnDevice(const std::string& pack) {
  bool downloaded = false;
  PackLog::Attempt(fmt::format("检查资源包 {} 下载状态时出错:", pack),
                   [&] { downloaded = online().packs->IsDownloaded(pack); });
  return downloaded;
}

bool OnDemandAssetManager::GetDownloadState(std::string_view caseName, bool isAudio) const {
  if (caseName.empty()) {
    PackLog::Error("案例名称为空，无法获取下载状态");
    return false;
  }
  const std::string& language = app().localization().language();
  const std::string pack = isAudio ? GetAudioAbName(language, caseName) : GetContentAbName(caseName);
  if (pack.empty()) PackLog::Error("获取音频资源包名称失败，案例: {}, 语言: {}", caseName, language);
  return !pack.empty() && IsOnDevice(pack);
}

std::vector<std::string> OnDemandAssetManager::GetListDownloadState(
    const std::vector<std::string>& odapns) const {
  // An empty input is logged yet gives the same empty result as when nothing is missing.
  // DownloadLanguage therefore checks its list before calling.
  if (odapns.empty()) PackLog::Error("GetListDownloadState 输入列表为空");
  std::vector<std::string> missing = odapns;
  std::erase_if(missing, IsOnDevice);
  return missing;
}

void OnDemandAssetManager::LodeAssetPack(Owner owner, const std::string& name, Callback callback) {
  const auto entry = _downStates.find(name);
  const bool known = entry != _downStates.end();
  if (!known || entry->second.loding) {
    return LoggerWarnForTest(fmt::format("下载{}中断返回-该包体是否按需:{}-是否正在下载中:{}-是否已下载:{}",
                                         name, known, known, IsOnDevice(name)),
                             "AAB");
  }

  // From here a second request for the same pack is refused, until finish replaces the entry.
  entry->second.loding = true;
  // The outcome is recorded before the caller is told, so its callback may already ask for the
  // pack again. Only tell depends on the owner; the record is updated even when that has gone.
  const Callback finish = [this, name, tell = While(std::move(owner), std::move(callback))](bool delivered) {
    _downStates[name] = {.abName = name, .loaded = delivered};
    PackLog::Attempt(fmt::format("更新下载状态时出错: {}, 错误:", name), [&] { tell(delivered); });
  };
  if (!online().network->IsReachable()) {
    LoggerWarnForTest("开始下载-" + name + "-无网络", "AAB");
    PackLog::Error("网络不可用，无法下载资源包: {}", name);
    return finish(false);
  }
  LoggerWarnForTest("开始等待回调下载-" + name, "AAB");
  Run(this, DownloadPack(name, finish));
}

// The first attempt does not count as a retry: with maxRetryCount at 3, failed attempts 1 to 3 are
// each followed by a wait of waitTime seconds, and a failed attempt 4 ends with false. A request
// that could not be created uses up an attempt like any other failure.
Routine OnDemandAssetManager::DownloadPack(std::string name, Callback callback) {
  for (int attempt = 1;; ++attempt) {
    std::shared_ptr<PackRequest> request;
    PackLog::Attempt(fmt::format("创建下载请求时发生异常: {}, 异常:", name),
                     [&] { request = online().packs->RetrievePack(name); });
    if (request) co_await WatchForStalls(name, request);
    if (request && request->Error() == PackError::None) {
      LoggerWarnForTest("下载完成-" + name, "AAB");
      co_return callback(true);
    }

    ReportFailedAttempt(name, request.get(), attempt);
    if (attempt > maxRetryCount) co_return callback(false);
    co_await Seconds(waitTime);
  }
}

Routine OnDemandAssetManager::WatchForStalls(std::string name, std::shared_ptr<PackRequest> request) {
  float lastProgress = 0;
  int stillFrames = 0;
  do {
    const float progress = request->Progress();
    // Compares with the last value that counted as movement, not with the previous frame, so slow
    // progress adds up: at 0.0004 a frame, the third frame's 0.0012 passes the threshold and
    // resets the count.
    if (std::abs(progress - lastProgress) >= kLeastProgress) {
      lastProgress = progress;
      stillFrames = 0;
    } else if (++stillFrames > kStallFrames) {
      // Reached on the 31st still frame, and again after another 31, as the count restarts. It
      // only warns; the request goes on until it is done.
      Sablecrest::Logger::Warn(PackLog::Line("下载似乎卡住了: {}, 当前进度: {}%", name, progress * 100));
      stillFrames = 0;
    }
    co_await NextFrame();
  } while (!request->IsDone());
}

void OnDemandAssetManager::ReportFailedAttempt(const std::string& name, const PackRequest* request,
                                               int attempt) const {
  // Must stay the same test as in DownloadPack, or the log would announce a retry that never
  // comes.
  const bool last = attempt > maxRetryCount;
  if (!request) {
    if (last) return PackLog::Error("已达到最大重试次数 {}", maxRetryCount);
    return PackLog::Error("将在 {} 秒后重试 ({}/{})", waitTime, attempt, maxRetryCount);
  }

  const std::string failure = fmt::format("下载失败: {}, 错误码: {}, 状态: {}", name,
                                          EnumName(request->Error()), EnumName(request->Status()));
  if (last) {
    PackLog::Error("{}, 已达到最大重试次数 {}", failure, maxRetryCount);
    LoggerWarnForTest("下载失败-" + name + "-已达到最大重试次数", "AAB");
  } else {
    PackLog::Error("{}, {}秒后重试 ({}/{})", failure, waitTime, attempt, maxRetryCount);
    LoggerWarnForTest(
        fmt::format("发生错误-{}s后重新下载:{} ({}/{})", waitTime, name, attempt, maxRetryCount), "AAB");
  }
}

// The order of the branches matters: a pack on the device is loaded without a network, even while
// another voice download runs. A refusal for an unlisted name leaves the state at LOADING_STARTUP,
// which the waiting panel reads together with IsDownloadingVoice.
void OnDemandAssetManager::LodeAssetBundleAudio(Owner owner, std::string_view caseName,
                                                std::optional<std::string> abName, Callback callback) {
  const Callback tell = While(std::move(owner), std::move(callback));
  loadingSceneState = LOADING_STARTUP;
  const std::string name = abName ? *abName : GetAudioAbName(app().localization().language(), caseName);

  if (std::ranges::count(_onDemandAssetPackNameList, name) == 0) {
    LoggerWarnForTest("语音包:" + name + "非按需下载包", "AAB");
    tell(false);
  } else if (IsOnDevice(name)) {
    // The manager is the owner here, so the state reaches its end even if the caller's owner has
    // gone; tell makes its own check.
    LoadAudio(this, name, [this, tell](bool loaded) {
      LoggerWarnForTest(fmt::format("Android加载结果{}", loaded), "AAB");
      loadingSceneState = loaded ? LOADING_COMPLETE : LOADING_ERROR;
      tell(loaded);
    });
  } else if (bundleRequest) {
    LoggerWarnForTest("语音包正在下载中", "AAB");
    tell(false);
  } else if (!online().network->IsReachable()) {
    LoggerWarnForTest("进入下载前无网络", "AAB");
    tell(false);
    loadingSceneState = LOADING_ERROR;
  } else {
    ClearDownLoadAssetPacks();
    loadingSceneState = LOADING_ASSETBUNDLES;
    Run(this, DownloadVoice(name, tell));
  }
}

void OnDemandAssetManager::LoadAudio(Owner owner, const std::string& abName, Callback callback) {
  loadingSceneState = LOADING_ASSETS;
  LoggerWarnForTest("加载-语音包" + abName, "AAB");
  Sablecrest::ABManager& registry = Sablecrest::ABManager::Inst();
  // A bundle already in the registry is answered within this call instead of being loaded a second
  // time.
  if (registry.GetAssetBundle(abName)) return Invoke(callback, true);
  registry.LoadAssetBundleFormLocal(std::move(owner), abName, std::move(callback));
}

void OnDemandAssetManager::UnloadAudio(std::string_view caseName) {
  for (const char* language : {"0", "1"}) {
    Sablecrest::ABManager::Inst().UnloadAssetBundle(GetAudioAbName(language, caseName), true);
  }
}

Routine OnDemandAssetManager::DownloadVoice(std::string name, Callback callback) {
  bundleRequest = online().packs->RetrieveBundle(name);
  _downStates[name] = {.abName = name, .loding = true};
  do {
    _downStates[name].progress = bundleRequest->Progress();
    onProgressValueChanged.Emit(_downStates[name].progress);
    co_await NextFrame();
  } while (!bundleRequest->IsDone());

  // Emptied before the callback, so that it can start the next voice download without being
  // refused. The local pointer keeps the request alive for its result and bundle.
  const auto request = std::exchange(bundleRequest, nullptr);
  const bool loaded = request->Error() == PackError::None;
  _downStates[name] = {.abName = name, .loaded = loaded, .progress = request->Progress()};
  if (!loaded) {
    LoggerWarnForTest(fmt::format("下载失败:{}", EnumName(request->Error())), "AAB");
  } else if (auto& registry = Sablecrest::ABManager::Inst(); !registry.GetAssetBundle(name)) {
    // Reached only if nothing registered this bundle during the download; otherwise the registered
    // one stays and this one is not taken.
    registry.AddAssetBundle(name, request->TakeBundle());
  }
  loadingSceneState = loaded ? LOADING_COMPLETE : LOADING_ERROR;
  callback(loaded);
}

void OnDemandAssetManager::PointAllPageLog(const std::string& lastName) const {
  // Content packs are judged by the recorded states, without asking the device; a case with no
  // entry does not count as missing.
  const bool contentMissing = std::ranges::any_of(DeliveredCases(), [this](std::string_view caseName) {
    const auto entry = _downStates.find(GetContentAbName(caseName));
    return entry != _downStates.end() && !entry->second.loaded;
  });
  if (contentMissing) return;

  const std::string parameter = "last_page_" + lastName;
  if (GetListDownloadState(_onDemandAssetPackNameList).empty())
    TrackSuccess("download_module_all", parameter);
  if (GetListDownloadState(CurrentLanguagePacks()).empty()) {
    TrackSuccess("download_module_" + Strings::ToLower(app().localization().language()) + "_all", parameter);
  }
}

void OnDemandAssetManager::PointBatchLog(const PackBatch& batch) const {
  for (const auto& [name, request] : batch.requests) TrackSuccess("download_module", name);
  if (!batch.requests.empty()) PointAllPageLog(batch.requests.back().first);
}

void OnDemandAssetManager::LoggerWarnForTest(std::string_view s1, std::string_view s2) {
  if (TestManager::Instance() && TestManager::Instance()->unlockCase) Sablecrest::Logger::Warn(s1, s2);
}
