#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace Sablecrest {

/// This app's house-ad settings. Its readers throw `DataError`.
struct AppConfig {
  /// The packages that may be promoted; empty for all.
  std::vector<std::string> adsList;
  /// This app's version names for which house ads are off.
  std::vector<std::string> blockVersionList;
  /// Seconds for which a pick is held.
  int offsetTime = 10;
  bool showAd = true;
  int showCount = -1;

  bool Allows(const std::string& packageName) const;
  /// Whether house ads are on in the running version.
  bool IsOn() const;
  /// Takes a cloud document's fields one after another, as far as they are readable.
  void Apply(const Json& document);
};

Json Write(const AppConfig& config);
void Read(const Json& json, AppConfig& config);

}  // namespace Sablecrest
