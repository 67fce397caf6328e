#pragma once

#include <filesystem>

#include "host/online/native/CrashReporter.h"
#include "platform/online/Backend.h"

class Network;

/// The back-end as static files. A document is documents/<project>/<path>.json, a collection is an array
/// under the same kind of name, and stored files are under storage/<bucket>/.
class StaticBackend final : public Backend {
 public:
  /// Without `crashFile`, crash reports can't be switched on.
  StaticBackend(std::shared_ptr<Network> network, BackendOptions defaultOptions,
                std::filesystem::path cacheFolder, std::optional<std::filesystem::path> crashFile);

  void CheckDependencies(std::function<void(DependencyStatus)> answer) override;
  std::shared_ptr<BackendApp> DefaultApp() override { return _defaultApp; }
  std::shared_ptr<BackendApp> CreateApp(const BackendOptions& options, const std::string& name) override;
  void EnableCrashReports() override;

 private:
  const std::shared_ptr<Network> _network;
  const std::shared_ptr<BackendApp> _defaultApp;
  const std::filesystem::path _cacheFolder;
  const std::optional<std::filesystem::path> _crashFile;
  std::optional<CrashReporter> _crashReporter;
};
