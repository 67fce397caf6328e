/*
 * Implements the System interface with no state of its own, asking afresh at each call.
 */
#pragma once

#include "platform/device/System.h"

/// The Linux desktop.
class DesktopSystem final : public System {
 public:
  std::string Locale() const override;
  std::string DeviceModel() const override;
  std::string OperatingSystem() const override;
  void OpenUrl(const std::string& url) override;
};
