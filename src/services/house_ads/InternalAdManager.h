#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/online/Outcome.h"
#include "platform/scene/Task.h"
#include "services/house_ads/AppConfig.h"
#include "services/house_ads/AppDetail.h"
#include "tools/Single.h"

class BackendApp;

namespace Sablecrest {

/// The house-ad engine: keeps the list of the maker's other apps, cached on the device, and picks one to
/// show.
class InternalAdManager final : public Single<InternalAdManager> {
 public:
  static constexpr const char* ROOT_NAME = "InternalAd";

  /// Makes a record or a list one JSON object. T has a `Write` and a `Read`. It is the engine's own, apart
  /// from the tools library's wrapper of one plain value, whose name it shares.
  template <class T>
  struct SerializableWrapper {
    T data;

    std::string Dump() const { return Json(Json::Members{{"data", Write(data)}}).Dump(); }
    void Parse(std::string_view json) { Read(Json::Parse(json)["data"], data); }
  };

  /// Reads the cache and then asks the cloud. Once per launch.
  void Setup() override;

  /// Whether an app can be shown now. `ignores` names readiness conditions to skip.
  bool HasDetail(const std::vector<std::string>& ignores) const;
  /// The app to show now, drawn by weight and then held for a while; null when there is none.
  std::shared_ptr<AppDetail> GetRandomDetail(const std::vector<std::string>& ignores);
  void ResetCooldown();

  // Any thread may start these three requests, which are repeated until they are answered.

  void GetOrCreateConfig(Action completeAction);
  void CheckAppDetailVersion();
  void UpdateAppDetailList(Action completeAction);
  void CheckAppDetailImage();

  template <class T>
  static std::string ToJson(T value) {
    return SerializableWrapper<T>{std::move(value)}.Dump();
  }
  template <class T>
  static Task<T> FromJson(std::string json) {
    return RunOnWorker([json = std::move(json)] {
      SerializableWrapper<T> wrapper;
      wrapper.Parse(json);
      return wrapper.data;
    });
  }

  std::shared_ptr<BackendApp> cloudApp;

 private:
  Routine Start();
  Routine ReadCache();
  static Routine CheckImages(std::vector<Ref<AppDetail>> details);
  template <class Value>
  Reply<Value> Handling(std::string warning, Action retry, std::function<void(const Value&)> handle);
  void OnVersion(int version);
  void ReplaceList(const std::vector<Json>& documents);
  bool ConditionsHold(const std::vector<std::string>& ignores) const;
  AppDetailList Candidates() const;

  std::string appId;
  std::string packageName;
  int currentVersion = -1;
  AppConfig appConfig;
  AppDetailList appDetailList;
  std::weak_ptr<AppDetail> lastGetDetail;
  double lastGetDetailTime = 0;
  std::map<std::string, std::function<bool()>> ready;
};

}  // namespace Sablecrest
