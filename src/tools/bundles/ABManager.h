#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/Single.h"
#include "tools/bundles/ABLoader.h"

namespace Sablecrest {

/// The registry of loaded bundles, by lower-case name.
class ABManager final : public ComponentSingle<ABManager> {
 public:
  /// Hears whether the bundle is registered.
  using Callback = std::function<void(bool)>;

  /// The name of the manifest bundle, and of the package's folder of bundles.
  static constexpr const char* PLATFORM = "Android";

  /// Loads a bundle, and starts loading those it depends on. `callback` may be absent; it comes at once for
  /// a registered bundle, and not at all once `owner` has gone.
  void LoadAssetBundleFormLocal(Owner owner, std::string_view abName, Callback callback);
  void LoadAssetBundleFormLocal(Owner owner, ABLoader& loader, std::string_view abName, Callback callback);
  Ref<Bundle> GetAssetBundle(std::string_view abName) const;

  // These take the name as it stands.

  /// Does nothing when the name is taken.
  void AddAssetBundle(const std::string& abName, std::unique_ptr<Bundle> bundle);
  void UnloadAssetBundle(std::string_view abName, bool unloadAllObjects);
  void UnloadAll(bool unloadAllObjects);

  /// The package's loader, unless the scene names another.
  OptionalRef<ABLoader> localLoader;

 protected:
  void Initialization() override;

 private:
  Routine ReadManifest();
  Routine ReadBundle(Owner owner, Ref<ABLoader> loader, std::string name, Callback callback);
  std::vector<std::string> AllDependencies(const std::string& name) const;

  std::map<std::string, Ref<Bundle>, std::less<>> assetBundles;
  /// What each bundle depends on; empty until the manifest has been read.
  std::map<std::string, std::vector<std::string>> localManifest;

  FIELDS(Component, localLoader)
};

}  // namespace Sablecrest
