/*
 * Reads files under the package's assets address and delivers them as requests or opened bundles.
 * The Async and Stepwise calls go through Read, a routine that waits for a worker and delivers on
 * the main thread, while Load and LoadAssetBundle read on the calling thread. Both ways pass
 * through Checked, which logs a failed read, and bundles also through BundleOf.
 */
#include "tools/bundles/PackageAssets.h"

#include "platform/scene/Scheduler.h"
#include "tools/Logger.h"

namespace Sablecrest {
namespace {

void LogFailure(const std::string& uri, ReadOutcome outcome) {
  Logger::Error(uri + " -> Result: " + EnumName(outcome));
}

WebRequest Checked(WebRequest request) {
  if (!request.succeeded()) LogFailure(request.uri, request.result.outcome);
  return request;
}

std::unique_ptr<Bundle> BundleOf(WebRequest request) {
  // Checked has already logged this failure.
  if (!request.succeeded()) return nullptr;
  try {
    // The bundle is named by what follows the last slash: an address ending in "/Android/ui" gives
    // "ui".
    return std::make_unique<Bundle>(request.uri.substr(request.uri.rfind('/') + 1),
                                    std::move(request.result.bytes));
  } catch (const DataError&) {
    // The read itself succeeded, so Checked logged nothing; the bytes failed to open as a bundle.
    LogFailure(request.uri, ReadOutcome::DataProcessingError);
    return nullptr;
  }
}

}  // namespace

// Set once here and only read afterwards, which lets Load use it from any thread.
void PackageAssets::Initialization() { packageAssetsPath = app().device().package->AssetsUrl(); }

Task<WebRequest> PackageAssets::LoadFromAsync(const std::string& subPath) {
  Task<WebRequest> task;
  // The callback finishes its own copy of the task, which relies on copies sharing one outcome
  // with the task returned.
  Run(this, Read(subPath, [task](WebRequest request) { task.Finish(std::move(request)); }));
  return task;
}

BundleTask PackageAssets::LoadAssetBundleFromAsync(const std::string& subPath) {
  BundleTask task;
  LoadAssetBundleStepwise(subPath,
                          [task](std::unique_ptr<Bundle> bundle) { task.Finish(std::move(bundle)); });
  return task;
}

WebRequest PackageAssets::Load(const std::string& subPath) const {
  const std::string uri = packageAssetsPath + subPath;
  return Checked({uri, app().device().package->Read(uri)});
}

std::unique_ptr<Bundle> PackageAssets::LoadAssetBundle(const std::string& subPath) const {
  return BundleOf(Load(subPath));
}

void PackageAssets::LoadStepwise(const std::string& subPath, std::function<void(WebRequest)> successAction,
                                 std::function<void(ReadOutcome)> failedAction) {
  Run(this, Read(subPath, [successAction, failedAction](WebRequest request) {
        // One of the two actions is called for each read, never both.
        if (request.succeeded()) return Invoke(successAction, std::move(request));
        Invoke(failedAction, request.result.outcome);
      }));
}

void PackageAssets::LoadAssetBundleStepwise(const std::string& subPath,
                                            std::function<void(std::unique_ptr<Bundle>)> action) {
  // Opens the bundle on the main thread, once the bytes are there. `action` gets null on failure
  // and must not be empty itself.
  Run(this, Read(subPath, [action](WebRequest request) { action(BundleOf(std::move(request))); }));
}

Routine PackageAssets::Read(std::string subPath, std::function<void(WebRequest)> onRead) {
  WebRequestOperation operation(packageAssetsPath + subPath);
  // Declared after the operation, so it is destroyed first, while the operation it refers to still
  // exists. Both live in the routine's frame until the read is over.
  WebRequestAwaiter awaiter(operation);
  co_await awaiter;
  onRead(Checked(std::move(operation.request)));
}

}  // namespace Sablecrest
