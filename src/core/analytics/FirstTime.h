#pragma once

#include <string>

#include "core/PrefsKeys.h"
#include "platform/device/Store.h"
#include "platform/scene/App.h"

/// For events that are sent once per installation: true the first time it is asked about `id`.
inline bool TakeFirstTime(const std::string& id) {
  const std::string key = PrefsKeys::FirstBuriedPointKey(id);
  if (app().store().GetInt(key) != 0) return false;
  app().store().SetInt(key, 1);
  return true;
}
