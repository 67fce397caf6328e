#pragma once

#include <string>

/// What the operating system knows and does for the game.
class System {
 public:
  virtual ~System() = default;

  /// The user's locale, such as "zh_TW" or "en_GB"; empty when unknown.
  virtual std::string Locale() const = 0;
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};
