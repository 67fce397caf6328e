#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Bundle.h"
#include "platform/scene/Task.h"
#include "tools/Single.h"
#include "tools/bundles/WebRequest.h"

namespace Sablecrest {

/// A bundle on its way; null when it could not be had.
using BundleTask = Task<std::unique_ptr<Bundle>>;

/// Reads the files under the package's assets folder. A read that fails is logged.
class PackageAssets final : public ComponentSingle<PackageAssets> {
 public:
  Task<WebRequest> LoadFromAsync(const std::string& subPath);
  BundleTask LoadAssetBundleFromAsync(const std::string& subPath);

  /// These two block, and any thread may call them.
  WebRequest Load(const std::string& subPath) const;
  std::unique_ptr<Bundle> LoadAssetBundle(const std::string& subPath) const;

  void LoadStepwise(const std::string& subPath, std::function<void(WebRequest)> successAction,
                    std::function<void(ReadOutcome)> failedAction = {});
  void LoadAssetBundleStepwise(const std::string& subPath,
                               std::function<void(std::unique_ptr<Bundle>)> action);

 protected:
  void Initialization() override;

 private:
  Routine Read(std::string subPath, std::function<void(WebRequest)> onRead);

  std::string packageAssetsPath;
};

}  // namespace Sablecrest
