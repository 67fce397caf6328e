/*
 * Hands the feedback mail and the legal pages to the native side, with the mail's address and
 * product details taken from the app's settings.
 */
#include "core/UrlHelper.h"

#include <fmt/core.h>

#include "platform/device/System.h"
#include "platform/scene/App.h"
#include "tools/native/NativeAPI.h"

namespace UrlHelper {

using Sablecrest::NativeAPI;

void Email() {
  const Json& settings = app().settings();
  const System& system = *app().device().system;
  // The text gives the product name, then the version with its code, then the device model with
  // its system, each on its own line.
  NativeAPI::Email(settings["feedbackEmail"].AsString(),
                   fmt::format("反馈来自{}\n{}({})\n{}({})", settings["productName"].AsString(),
                               settings["version"].AsString(), NativeAPI::GetVersionCode(),
                               system.DeviceModel(), system.OperatingSystem()));
}

void Privacy() { NativeAPI::Privacy(); }
void Terms() { NativeAPI::Terms(); }

}  // namespace UrlHelper
