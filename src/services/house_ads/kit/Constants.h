#pragma once

/// The names that the kit's own data layer goes by.
namespace Sablecrest::InternalAd::Constants {

inline constexpr const char* kAppName = "InternalAd";
inline constexpr const char* kListKey = "internal_data";
inline constexpr const char* kVersionKey = "internal_ver_code";
inline constexpr const char* kDownloadSuffix = "_temp";
inline constexpr const char* kStorePackage = "com.android.vending";

}  // namespace Sablecrest::InternalAd::Constants
