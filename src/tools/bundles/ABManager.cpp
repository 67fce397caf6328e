/*
 * Loads bundles with their dependencies and registers them by name. Initialization starts reading
 * the manifest; each load then walks what has been read of it and starts one routine for each
 * missing dependency and one for the bundle itself. None of these waits for another, so the
 * callback speaks for the named bundle alone. The app's assets hold the bundles, and the map here
 * refers to them.
 */
#include "tools/bundles/ABManager.h"

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scheduler.h"
#include "tools/Logger.h"

using Sablecrest::ABManager;
REGISTER_TYPE(ABManager);

namespace Sablecrest {

void ABManager::Initialization() {
  if (!localLoader) localLoader = &node().AddComponent<ABPackageAssetsAsyncLoader>();
  Run(this, ReadManifest());
}

Routine ABManager::ReadManifest() {
  // The package loaders put the folder in front, so they read "Android/Android".
  BundleTask read = localLoader->Load(PLATFORM);
  const std::unique_ptr<Bundle> bundle = co_await read;
  try {
    if (!bundle) throw DataError("no manifest bundle");
    // The loop's initialiser keeps the parsed manifest alive while the names and lists refer into
    // it.
    for (const Json manifest = bundle->ReadJson("manifest.json");
         const auto& [name, needs] : manifest.AsObject()) {
      for (const Json& dependency : needs.AsArray()) localManifest[name].push_back(dependency.AsString());
    }
  } catch (const DataError&) {
    // A value of the wrong kind can throw midway, so the part already read is dropped. Bundles
    // then load without their dependencies.
    localManifest.clear();
    Logger::Error("未找到本地总包");
  }
}

void ABManager::LoadAssetBundleFormLocal(Owner owner, std::string_view abName, Callback callback) {
  LoadAssetBundleFormLocal(std::move(owner), *localLoader, abName, std::move(callback));
}

void ABManager::LoadAssetBundleFormLocal(Owner owner, ABLoader& loader, std::string_view abName,
                                         Callback callback) {
  const std::string name = Strings::ToLower(abName);
  if (assetBundles.contains(name)) return Invoke(callback, true);
  for (const std::string& dependency : AllDependencies(name)) {
    // The manager is the owner here, so a dependency goes on loading even if the requester goes
    // away.
    if (!assetBundles.contains(dependency)) Run(this, ReadBundle(this, &loader, dependency, {}));
  }
  Run(this, ReadBundle(std::move(owner), &loader, name, std::move(callback)));
}

// Each is listed once, so bundles that depend on each other do no harm.
std::vector<std::string> ABManager::AllDependencies(const std::string& name) const {
  // If a needs b, and b needs a and c, the list grows from a to a, b, c; the final erase leaves b,
  // c. The loop uses an index because push_back may move the elements.
  std::vector<std::string> found{name};
  for (std::size_t i = 0; i < found.size(); ++i) {
    const auto entry = localManifest.find(found[i]);
    if (entry == localManifest.end()) continue;
    for (const std::string& listed : entry->second) {
      std::string dependency = Strings::ToLower(listed);
      if (std::ranges::count(found, dependency) == 0) found.push_back(std::move(dependency));
    }
  }
  found.erase(found.begin());
  return found;
}

// Takes its parameters by value, as the routine outlives the call that started it.
Routine ABManager::ReadBundle(Owner owner, Ref<ABLoader> loader, std::string name, Callback callback) {
  try {
    BundleTask read = loader->Load(name);
    std::unique_ptr<Bundle> bundle = co_await read;
    if (bundle) AddAssetBundle(name, std::move(bundle));
  } catch (const std::exception& error) {
    Logger::Error(name, error.what());
  }
  // Asks the registry, not this read, so the answer is also true when an overlapping load
  // registered the bundle first.
  if (owner) Invoke(callback, assetBundles.contains(name));
}

Ref<Bundle> ABManager::GetAssetBundle(std::string_view abName) const {
  const auto found = assetBundles.find(Strings::ToLower(abName));
  return found == assetBundles.end() ? nullptr : found->second;
}

void ABManager::AddAssetBundle(const std::string& abName, std::unique_ptr<Bundle> bundle) {
  // When two loads of one name overlap, the first to finish is kept and the later bundle is
  // destroyed.
  if (!assetBundles.contains(abName)) assetBundles[abName] = &app().assets().Add(std::move(bundle));
}

void ABManager::UnloadAssetBundle(std::string_view abName, bool unloadAllObjects) {
  const auto found = assetBundles.find(abName);
  if (found == assetBundles.end()) return;
  app().assets().Unload(*found->second, unloadAllObjects);
  // Comes last, because `abName` may view this entry's own key, as it does from UnloadAll.
  assetBundles.erase(found);
}

void ABManager::UnloadAll(bool unloadAllObjects) {
  while (!assetBundles.empty()) UnloadAssetBundle(assetBundles.begin()->first, unloadAllObjects);
}

}  // namespace Sablecrest
