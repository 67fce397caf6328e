/*
 * Forwards each call unchanged to the native bridge. The bridge is fetched from the app every
 * time, so the device must be set up before the first call.
 */
#include "tools/native/SablecrestCommon.h"

#include "platform/device/NativeBridge.h"
#include "platform/scene/App.h"

namespace Sablecrest::Common::Platforms::SablecrestCommonAndroid {

void StartWebViewActivity(const std::string& title, const std::string& path) {
  app().device().bridge->startWebViewActivity(title, path);
}

void SendEmail(const std::string& email) { app().device().bridge->sendEmail(email); }

void StartAppDetail(const std::string& packageName, const std::string& androidIntentPackageName) {
  app().device().bridge->startAppDetail(packageName, androidIntentPackageName);
}

// The lone string is the second parameter of the longer form, not the package name to show.
void StartAppDetail(const std::string& androidIntentPackageName) {
  app().device().bridge->startAppDetail(androidIntentPackageName);
}

void Vibrate(int time) { app().device().bridge->vibrate(time); }

}  // namespace Sablecrest::Common::Platforms::SablecrestCommonAndroid
