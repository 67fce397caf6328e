#pragma once

#include <memory>
#include <string>

#include "tools/bundles/ABLoader.h"

namespace Sablecrest {

/// Takes a bundle from its delivered pack, downloading that if need be, and from the package when it can't.
class ABPackDeliveryLoader final : public ABPackageAssetsAsyncLoader {
 public:
  BundleTask Load(const std::string& abName) override;

  /// Seconds of the wall clock that one request may take.
  int timeOut = 10;
  /// Attempts at a pack that is not on the device.
  int maxRetryCount = 3;

 private:
  Routine Deliver(std::string abName, BundleTask result);
  /// These leave `bundle` null when they fail.
  Routine Download(std::string abName, std::unique_ptr<Bundle>& bundle);
  Routine Retrieve(std::string abName, std::unique_ptr<Bundle>& bundle);

  FIELDS(ABPackageAssetsAsyncLoader, timeOut, maxRetryCount)
};

}  // namespace Sablecrest
