#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace Sablecrest {

/// What the cloud database says of an app that can be promoted.
struct PromotedApp {
  std::string packageName, name, desc;
  /// The icon's path in the storage bucket, and under the cache folder.
  std::string iconUrl;
  int weight = 0;
  bool show = false;

  /// Both throw `DataError`.
  static PromotedApp FromDocument(const Json& document);
  static PromotedApp FromCache(const Json& cached);
  Json ToCache() const;

  /// None when `iconUrl` is absolute or would lead out of the cache folder.
  std::optional<std::string> IconPath() const;
};

/// A position drawn by weight, a negative weight counting as 0. None when nothing has any weight.
std::optional<std::size_t> DrawByWeight(const std::vector<int>& weights);

/// The paths of the cloud database.
namespace HouseAdPaths {

inline constexpr const char* kConfigs = "InternalAd/app/config";
inline constexpr const char* kVersion = "InternalAd/ad";
inline constexpr const char* kDetails = "InternalAd/ad/detail";

}  // namespace HouseAdPaths

}  // namespace Sablecrest
