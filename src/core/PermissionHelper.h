#pragma once

#include <string>

#include "core/Singletons.h"
#include "platform/device/NativeBridge.h"

/// Asks the system for leave to post notifications.
class PermissionHelper final : public Singleton<PermissionHelper> {
 public:
  /// Opens the system's settings when the permission is denied for good.
  void RequestPermission();
  void OpenSetting() const;
  bool CheckPermission() const;
  PermissionState CheckPermission(const std::string& name) const;
};
