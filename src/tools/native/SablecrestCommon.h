#pragma once

#include <string>

namespace Sablecrest::Common {

/// The common plugin of the application's native side.
namespace Platforms::SablecrestCommonAndroid {

void StartWebViewActivity(const std::string& title, const std::string& path);
void SendEmail(const std::string& email);
void StartAppDetail(const std::string& packageName, const std::string& androidIntentPackageName);
void StartAppDetail(const std::string& androidIntentPackageName);
/// In milliseconds.
void Vibrate(int time);

}  // namespace Platforms::SablecrestCommonAndroid

/// The name that callers use, whatever the platform.
namespace SablecrestCommon = Platforms::SablecrestCommonAndroid;

}  // namespace Sablecrest::Common
