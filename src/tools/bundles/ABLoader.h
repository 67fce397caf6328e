#pragma once

#include <string>

#include "tools/bundles/PackageAssets.h"

namespace Sablecrest {

/// A place that the registry reads bundles from.
class ABLoader : public Component {
 public:
  virtual BundleTask Load(const std::string& abName) = 0;
};

/// Reads the bundles that ship in the package.
class ABPackageAssetsAsyncLoader : public ABLoader {
 public:
  BundleTask Load(const std::string& abName) override;
};

/// Reads the same with a blocking read on a worker, which also opens the bundle.
class ABPackageAssetsLoader final : public ABLoader {
 public:
  BundleTask Load(const std::string& abName) override;
};

}  // namespace Sablecrest
