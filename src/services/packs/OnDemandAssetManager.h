#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singletons.h"
#include "platform/online/PackDelivery.h"
#include "platform/scene/Scheduler.h"

/// Knows the content and voice packs of the cases that don't ship with the game, and fetches them.
/// Callbacks may be absent, and are not called once the `owner` given with them has gone.
class OnDemandAssetManager final : public BaseManager<OnDemandAssetManager> {
 public:
  struct DownState {
    std::string abName;
    bool loding = false;
    bool loaded = false;
    float progress = 0;
  };

  enum class LoadingSceneState {
    LOADING_STARTUP,
    LOADING_ASSETBUNDLES,
    LOADING_ASSETS,
    LOADING_COMPLETE,
    LOADING_ERROR
  };

  using Callback = std::function<void(bool)>;
  /// The batch is null when none was needed or none could be started.
  using BatchCallback = std::function<void(bool success, const PackBatch* batch)>;

  /// Lists the packs and starts downloading every missing content pack in the background.
  void InitManager() override;

  /// "case_" and the lower-case name of a `CaseName` member.
  static std::string GetContentAbName(std::string_view caseName);
  /// The name of a case's voice pack; empty for a language without one.
  static std::string GetAudioAbName(std::string_view language, std::string_view caseName);
  /// Whether a case's content pack, or its voice pack in the current language, is on the device.
  bool GetDownloadState(std::string_view caseName, bool isAudio) const;
  /// Those of the packs that are not on the device.
  std::vector<std::string> GetListDownloadState(const std::vector<std::string>& odapns) const;
  /// Downloads a content pack, with retries. Calls nothing back for an unknown pack or one under way.
  void LodeAssetPack(Owner owner, const std::string& assetBundleName, Callback callback);

  /// Gets a case's voice bundle into the registry, downloading it when it is missing.
  void LodeAssetBundleAudio(Owner owner, std::string_view caseName, std::optional<std::string> abName,
                            Callback callback);
  /// Whether a voice pack is being downloaded alone.
  bool IsDownloadingVoice() const { return bundleRequest != nullptr; }
  /// Loads a delivered voice pack's bundle into the registry.
  void LoadAudio(Owner owner, const std::string& abName, Callback callback);
  /// Lets go of a case's voice bundles, in every language, when the case itself goes.
  static void UnloadAudio(std::string_view caseName);
  /// Downloads the current language's missing voice packs; `openLanguageLode` runs first, if any is missing.
  void SetAudioDownLode(Owner owner, const Action& openLanguageLode, BatchCallback callback);
  /// Downloads packs as one batch in place of the running one, raising `onProgressValueChanged`.
  void DownLodeAssetPackList(Owner owner, std::vector<std::string> packs, BatchCallback callback);
  /// The same without progress, for fetching ahead of need.
  void DownLodeAssetPacks(Owner owner, std::vector<std::string> packs, BatchCallback callback);
  /// Cancels the running batch, whose callback is then never called.
  void ClearDownLoadAssetPacks();

  /// Tells analytics when no pack, or none of the current language, is missing any more.
  void PointAllPageLog(const std::string& lastName) const;
  /// For a batch that succeeded: "download_module" for each of its packs, then `PointAllPageLog`.
  void PointBatchLog(const PackBatch& batch) const;
  /// A warning that is written only while the debug switch `unlockCase` is on.
  static void LoggerWarnForTest(std::string_view s1, std::string_view s2);

  /// Seconds between two attempts at a content pack.
  int waitTime = 10;
  int maxRetryCount = 3;
  /// Of the latest voice bundle asked for.
  LoadingSceneState loadingSceneState = LoadingSceneState::LOADING_STARTUP;
  /// By pack name: every content pack, and each voice pack that was downloaded alone.
  std::map<std::string, DownState, std::less<>> _downStates;
  /// Every voice pack.
  std::vector<std::string> _onDemandAssetPackNameList;
  Signal<float> onProgressValueChanged;
  /// Detaches the running batch from its callback.
  Signal<> onRemoveCompleAb;

 protected:
  void OnDestroy() override;

 private:
  struct Batch;

  template <class... Args>
  static std::function<void(Args...)> While(Owner owner, std::function<void(Args...)> callback) {
    return [owner, callback](Args... args) {
      if (owner) Invoke(callback, args...);
    };
  }

  static bool IsOnDevice(const std::string& pack);
  void TrackContentPack(std::string_view caseName);
  Routine DownloadPack(std::string name, Callback callback);
  static Routine WatchForStalls(std::string name, std::shared_ptr<PackRequest> request);
  void ReportFailedAttempt(const std::string& name, const PackRequest* request, int attempt) const;
  Routine DownloadVoice(std::string name, Callback callback);
  std::vector<std::string> CurrentLanguagePacks() const;

  void DownloadLanguage(const Action& openLanguageLode, const BatchCallback& callback);
  void StartBatch(std::vector<std::string> packs, bool showsProgress, BatchCallback callback);
  Routine AwaitBatch(std::shared_ptr<Batch> batch, BatchCallback callback);
  Routine SimulateProgress();
  void EndProgress(Batch& batch);
  void ForgetBatch();

  std::shared_ptr<BundleRequest> bundleRequest;
  std::shared_ptr<Batch> assetPackBatchRequest;
};
