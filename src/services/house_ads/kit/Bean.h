#pragma once

#include "services/house_ads/AppConfig.h"
#include "services/house_ads/PromotedApp.h"

/// The records of the kit's own data layer.
namespace Sablecrest::InternalAd::Bean {

using InternalAdConfig = AppConfig;
using InternalAdDetail = PromotedApp;

/// A promoted app whose icon is on the device.
struct InternalAdDetailLocal {
  InternalAdDetail detail;
  std::string iconPath;
};

}  // namespace Sablecrest::InternalAd::Bean
