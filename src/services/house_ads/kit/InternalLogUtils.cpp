/*
 * Writes tagged messages to the platform's log while a switch held by the running app is on;
 * `isLog` returns a reference, so callers set the switch by assigning to it.
 */
#include "services/house_ads/kit/InternalLogUtils.h"

#include <fmt/core.h>

#include "platform/base/Log.h"
#include "platform/scene/App.h"

namespace Sablecrest::InternalAd::InternalLogUtils {

bool& isLog() {
  struct Switch {
    bool on = true;
  };
  return app().Static<Switch>().on;
}

void Log(std::string_view message) {
  // The leading `::` is needed, as plain `Log` names this function here.
  if (isLog()) ::Log::Info(fmt::format("{} - {}", TAG, message));
}

void LogError(std::string_view message) {
  if (isLog()) ::Log::Error(fmt::format("{} - {}", TAG, message));
}

}  // namespace Sablecrest::InternalAd::InternalLogUtils
