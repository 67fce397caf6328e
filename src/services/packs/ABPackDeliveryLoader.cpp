/*
 * Loads an asset bundle from a delivered pack, with the base loader as a fallback. `Load` returns
 * a task at once, and `Deliver` finishes it later, with a null bundle if nothing could be loaded.
 * `Retrieve` makes one attempt and `Download` repeats it; both report success only through the
 * bundle they are given, which stays null on failure.
 */
#include "services/packs/ABPackDeliveryLoader.h"

#include <fmt/core.h>

#include "platform/assets/Bundle.h"
#include "platform/base/Log.h"
#include "platform/device/Clock.h"
#include "platform/online/Online.h"
#include "platform/online/PackDelivery.h"
#include "platform/scene/Scheduler.h"

using Sablecrest::ABPackDeliveryLoader;
REGISTER_TYPE(ABPackDeliveryLoader);

namespace Sablecrest {

namespace {

constexpr double kPollSeconds = 0.1;
constexpr double kRetrySeconds = 1;

}  // namespace

BundleTask ABPackDeliveryLoader::Load(const std::string& abName) {
  BundleTask result;
  Run(this, Deliver(abName, result));
  return result;
}

Routine ABPackDeliveryLoader::Deliver(std::string abName, BundleTask result) {
  std::unique_ptr<Bundle> bundle;
  // A downloaded pack gets a single attempt, with neither retries nor the fallback to the package.
  if (online().packs->IsDownloaded(abName)) {
    Log::Info(fmt::format("The pack {} is downloaded, and is loaded directly", abName));
    co_await Retrieve(abName, bundle);
    co_return result.Finish(std::move(bundle));
  }

  Log::Info(fmt::format("The pack {} is not downloaded; trying to download it", abName));
  co_await Download(abName, bundle);
  if (!bundle) {
    Log::Warning(fmt::format("The delivery of {} failed; trying the package", abName));
    BundleTask read = ABPackageAssetsAsyncLoader::Load(abName);
    bundle = co_await read;
  }
  result.Finish(std::move(bundle));
}

// `bundle` is a local of `Deliver`, which awaits this routine, so the reference stays valid across
// the waits. With a `maxRetryCount` of 3 there are three attempts, the later two logged as retries
// 1 and 2, and each failure is followed by a wait of one second.
Routine ABPackDeliveryLoader::Download(std::string abName, std::unique_ptr<Bundle>& bundle) {
  for (int attempt = 0; attempt < maxRetryCount; ++attempt) {
    if (attempt > 0) Log::Info(fmt::format("Retry {} of the pack {}", attempt, abName));
    co_await Retrieve(abName, bundle);
    if (bundle) co_return;
    co_await Seconds(kRetrySeconds);
  }
  Log::Error(fmt::format("The most attempts at the pack {} were made without success", abName));
}

Routine ABPackDeliveryLoader::Retrieve(std::string abName, std::unique_ptr<Bundle>& bundle) {
  try {
    const Clock& clock = *app().device().clock;
    // Multiplied in 64 bits, so a large `timeOut` can't overflow an int; a value of 30 puts the
    // deadline 30000 milliseconds ahead.
    const std::int64_t deadline = clock.UnixMilliseconds() + std::int64_t{1000} * timeOut;
    const std::shared_ptr<BundleRequest> request = online().packs->RetrieveBundle(abName);
    // The conditions are tested after the wait, so even a `timeOut` of 0 allows one poll.
    do {
      Log::Info(fmt::format("Pack {}: {}, {:.0f}%", abName, EnumName(request->Status()),
                            request->Progress() * 100));
      co_await Seconds(kPollSeconds);
    } while (!request->IsDone() && clock.UnixMilliseconds() < deadline);

    bundle = request->TakeBundle();
    if (bundle) co_return Log::Info(fmt::format("The pack {} is loaded", abName));
    Log::Error(fmt::format("The pack {} did not load: {}, {}", abName, EnumName(request->Status()),
                           EnumName(request->Error())));
  } catch (const std::exception& error) {
    // Caught here so that an exception counts as a failed attempt, after which `Download` can make
    // the next.
    Log::Error(fmt::format("The pack {} did not load: {}", abName, error.what()));
  }
}

}  // namespace Sablecrest
