#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/assets/Bundle.h"

/// The package's resources and every bundle that is loaded.
class Assets {
 public:
  explicit Assets(std::unique_ptr<Bundle> resources);

  Bundle& resources() { return *_bundles.front(); }
  /// The resources first, then the others in the order they were loaded.
  const std::vector<std::unique_ptr<Bundle>>& bundles() const { return _bundles; }

  /// The asset at a path, from the first bundle that has it.
  template <class T>
  Ref<T> Load(std::string_view path) {
    for (const auto& bundle : _bundles) {
      if (Ref<T> asset = bundle->Load<T>(path)) return asset;
    }
    return nullptr;
  }

  /// Every resource of type T under a folder.
  template <class T>
  std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> assets;
    for (const std::string& path : resources().List(folder)) {
      if (Ref<T> asset = resources().Load<T>(path)) assets.push_back(asset);
    }
    return assets;
  }

  /// Makes a bundle's assets and texts available.
  Bundle& Add(std::unique_ptr<Bundle> bundle);
  /// With `destroyAssets` every `Ref` to its assets becomes absent; without, those in use stay for the run.
  void Unload(Bundle& bundle, bool destroyAssets);

 private:
  std::vector<std::unique_ptr<Bundle>> _bundles;
  std::vector<std::unique_ptr<Bundle>> _retired;
};
