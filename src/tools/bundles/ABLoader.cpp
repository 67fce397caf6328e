/*
 * Offers two ways to read the same package path through PackageAssets: one waits in a routine on
 * the main thread, the other blocks a worker.
 */
#include "tools/bundles/ABLoader.h"

#include "tools/bundles/ABManager.h"

using Sablecrest::ABPackageAssetsAsyncLoader;
using Sablecrest::ABPackageAssetsLoader;
REGISTER_TYPE(ABPackageAssetsAsyncLoader);
REGISTER_TYPE(ABPackageAssetsLoader);

namespace Sablecrest {
namespace {

std::string SubPath(const std::string& abName) { return std::string(ABManager::PLATFORM) + "/" + abName; }

}  // namespace

BundleTask ABPackageAssetsAsyncLoader::Load(const std::string& abName) {
  return PackageAssets::Inst().LoadAssetBundleFromAsync(SubPath(abName));
}

BundleTask ABPackageAssetsLoader::Load(const std::string& abName) {
  // The capture calls Inst on the calling thread, so the singleton is found or created there and
  // never on the worker.
  return RunOnWorker(
      [assets = &PackageAssets::Inst(), path = SubPath(abName)] { return assets->LoadAssetBundle(path); });
}

}  // namespace Sablecrest
