/*
 * Picks a project's six options out of the settings, leaving empty whichever is not a string
 * there.
 */
#include "platform/online/Backend.h"

BackendOptions BackendOptions::From(const Json& settings) {
  const auto text = [&](std::string_view key) {
    return settings[key].isString() ? settings[key].AsString() : std::string();
  };
  return {text("apiKey"),        text("projectId"), text("databaseUrl"),
          text("storageBucket"), text("appId"),     text("messageSenderId")};
}
