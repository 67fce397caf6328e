// The part of OnDemandAssetManager that downloads several packs at once.

#include <algorithm>

#include "core/PrefsKeys.h"
#include "platform/assets/Localization.h"
#include "platform/online/Online.h"
#include "platform/online/Reachability.h"
#include "platform/scene/Task.h"
#include "services/packs/OnDemandAssetManager.h"
#include "services/packs/PackLog.h"

namespace {

// The bar does not show the real progress: it climbs in bursts, and waits near the end for the batch.
constexpr float kHighestSimulated = 0.95f;
constexpr float kLeastBurst = 0.05f, kMostBurst = 0.15f;
// A step every 0.05 s makes 0.1 a second, so the climb to 0.95 takes about 9.5 s besides the
// rests.
constexpr float kStep = 0.005f, kStepSeconds = 0.05f;
constexpr float kShortestRest = 0.5f, kLongestRest = 1.5f;

float Between(float low, float high) { return low + app().random().Fraction() * (high - low); }

// An exception from the callback is logged here, so the caller's remaining steps still run.
void Answer(const OnDemandAssetManager::BatchCallback& callback, bool success, const PackBatch* batch) {
  PackLog::Attempt("调用回调时出错:", [&] { callback(success, batch); });
}

bool CheckNetwork() {
  const bool reachable = online().network->IsReachable();
  if (!reachable) PackLog::Error("网络不可用，无法下载资源包");
  return reachable;
}

}  // namespace

// A batch is put in assetPackBatchRequest only once its request exists, which lets
// ClearDownLoadAssetPacks use the request without a null test.
struct OnDemandAssetManager::Batch {
  std::vector<std::string> packs;
  std::shared_ptr<PackBatch> request;
  Task<bool> completed;
  /// The simulated progress, while a panel may be following it.
  std::optional<Activity> progress;
};

void OnDemandAssetManager::SetAudioDownLode(Owner owner, const Action& openLanguageLode,
                                            BatchCallback callback) {
  const BatchCallback tell = While(std::move(owner), std::move(callback));
  if (!PackLog::Attempt("SetAudioDownLode 方法执行出错:",
                        [&] { DownloadLanguage(openLanguageLode, tell); })) {
    Answer(tell, false, nullptr);
  }
}

void OnDemandAssetManager::DownloadLanguage(const Action& openLanguageLode, const BatchCallback& callback) {
  if (!CheckNetwork()) return callback(false, nullptr);
  if (_onDemandAssetPackNameList.empty()) {
    PackLog::Error("资源包列表为空，无法下载资源");
    return callback(false, nullptr);
  }
  const std::vector<std::string> packs = CurrentLanguagePacks();
  if (packs.empty()) {
    const std::string& language = app().localization().language();
    PackLog::Error("未找到当前语言 '{}' 的资源包，标识 '{}'", language,
                   PrefsKeys::LanguageAssetName(language));
    return callback(false, nullptr);
  }

  std::vector<std::string> missing = GetListDownloadState(packs);
  // Success with a null batch: nothing had to be fetched, so no panel is opened.
  if (missing.empty()) return callback(true, nullptr);
  // Before the new panel opens, or the end of the old batch's progress would close that one too.
  ClearDownLoadAssetPacks();
  // A loading panel that fails to open must not stop the download itself.
  PackLog::Attempt("调用打开加载界面回调时出错:", [&] { Invoke(openLanguageLode); });
  DownLodeAssetPackList(this, std::move(missing), callback);
}

void OnDemandAssetManager::DownLodeAssetPackList(Owner owner, std::vector<std::string> packs,
                                                 BatchCallback callback) {
  const BatchCallback tell = While(std::move(owner), std::move(callback));
  // An empty list is refused before the running batch is cancelled, so that batch carries on.
  if (packs.empty()) {
    PackLog::Error("资源包列表为空");
    return Answer(tell, false, nullptr);
  }
  ClearDownLoadAssetPacks();
  StartBatch(std::move(packs), true, tell);
}

void OnDemandAssetManager::DownLodeAssetPacks(Owner owner, std::vector<std::string> packs,
                                              BatchCallback callback) {
  const BatchCallback tell = While(std::move(owner), std::move(callback));
  if (packs.empty()) {
    PackLog::Error("资源包列表为空，无法下载");
    return Answer(tell, false, nullptr);
  }
  ClearDownLoadAssetPacks();
  if (!CheckNetwork()) return Answer(tell, false, nullptr);
  StartBatch(std::move(packs), false, tell);
}

void OnDemandAssetManager::StartBatch(std::vector<std::string> packs, bool showsProgress,
                                      BatchCallback callback) {
  const auto batch = std::make_shared<Batch>();
  batch->packs = std::move(packs);
  if (showsProgress) batch->progress = Run(this, SimulateProgress());

  // Completion is carried to the main thread. The closure holds the task alone, since holding the
  // batch could make the batch and its request keep each other alive.
  const auto completed = OnMainThread(this, [task = batch->completed] { task.Finish(true); });
  PackLog::Attempt("创建批量下载请求时出错:", [&] {
    batch->request = online().packs->RetrievePacks(batch->packs, completed);
    if (!batch->request) PackLog::Error("创建批量下载请求失败");
  });
  // Both an exception and a null request end up here. EndProgress sends the 1 that closes an open
  // progress panel before the failure is answered.
  if (!batch->request) {
    EndProgress(*batch);
    return Answer(callback, false, nullptr);
  }

  assetPackBatchRequest = batch;
  // The connection holds the waiting routine; emitting the signal stops it, and the callback is
  // then not called.
  onRemoveCompleAb.Connect(
      this, [waiting = Run(this, AwaitBatch(batch, std::move(callback)))]() mutable { waiting.Stop(); });
}

Routine OnDemandAssetManager::AwaitBatch(std::shared_ptr<Batch> batch, BatchCallback callback) {
  co_await batch->completed;
  EndProgress(*batch);
  // Success is read from the device rather than from the request's errors: one pack still absent
  // makes the whole batch fail.
  const bool success = GetListDownloadState(batch->packs).empty();
  // A copy, since the callback may start another batch, which resets this one.
  const PackBatch finished = *batch->request;
  // The callback may use the pointer only during the call, as the copy is local to this routine.
  Answer(callback, success, &finished);
  // A batch that the callback started is the running one now, and must stay one that can be cancelled.
  if (assetPackBatchRequest == batch) ForgetBatch();
  LoggerWarnForTest(fmt::format("批量下载回调_结果:{}--数量:{}", success, batch->packs.size()), "AAB");
}

void OnDemandAssetManager::ClearDownLoadAssetPacks() {
  // The local pointer keeps the batch alive after ForgetBatch drops the member.
  const std::shared_ptr<Batch> batch = assetPackBatchRequest;
  if (!batch) return;
  // The waiting routine is stopped first, so a completion caused by the cancelling cannot reach
  // the callback.
  PackLog::Attempt("调用移除完成回调时出错:", [&] { onRemoveCompleAb.Emit(); });
  for (const auto& entry : batch->request->requests) {
    PackLog::Attempt(fmt::format("取消下载请求时出错: {},", entry.first), [&] { entry.second->Cancel(); });
  }
  batch->request->Reset();
  ForgetBatch();
  EndProgress(*batch);
}

void OnDemandAssetManager::ForgetBatch() {
  assetPackBatchRequest = nullptr;
  onRemoveCompleAb.Clear();
}

Routine OnDemandAssetManager::SimulateProgress() {
  for (float shown = 0; shown < kHighestSimulated;) {
    // With a Fraction of 0.5 the first target is 0.1, reached in about 20 steps. The caps here and
    // below bring the shown value to exactly 0.95, which ends the outer loop.
    const float target = std::min(shown + Between(kLeastBurst, kMostBurst), kHighestSimulated);
    while (shown < target) {
      shown = std::min(shown + kStep, target);
      PackLog::Attempt("更新进度时出错:", [&] { onProgressValueChanged.Emit(shown); });
      co_await Seconds(kStepSeconds);
    }
    co_await Seconds(Between(kShortestRest, kLongestRest));
  }
}

void OnDemandAssetManager::EndProgress(Batch& batch) {
  if (!batch.progress) return;
  // Emptied before the emit, so a repeated call does nothing, and stopped so that no lower value
  // follows the 1. Failed and cancelled batches send the 1 too, because it is what closes the
  // panel.
  std::exchange(batch.progress, std::nullopt)->Stop();
  PackLog::Attempt("更新进度时出错:", [&] { onProgressValueChanged.Emit(1); });
}
