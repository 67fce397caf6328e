#pragma once

#include <string_view>
#include <vector>

#include "core/Singletons.h"
#include "platform/assets/Assets.h"

/// Loads authored assets by resource path, and logs those that are missing.
class ResManager final : public BaseManager<ResManager> {
 public:
  template <class T>
  static Ref<T> Load(std::string_view path) {
    Ref<T> asset = app().assets().Load<T>(path);
    if (!asset) ReportMissing(path);
    return asset;
  }

  template <class T>
  static std::vector<Ref<T>> LoadAll(std::string_view path) {
    std::vector<Ref<T>> assets = app().assets().LoadAll<T>(path);
    if (assets.empty()) ReportMissing(path);
    return assets;
  }

  /// Loads a template and builds it under `parent`, giving the T of its root.
  template <class T>
  static T& Instantiate(std::string_view path, Node& parent) {
    return Load<Template>(path)->Instantiate<T>(parent);
  }

 private:
  static void ReportMissing(std::string_view path) { Log::Error("加载的资源不存在 " + std::string(path)); }
};
