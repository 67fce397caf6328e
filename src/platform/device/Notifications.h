#pragma once

#include <optional>
#include <string>

#include "platform/base/DateTime.h"

/// A kind of notification, and how insistent it is.
struct NotificationChannel {
  enum class Importance { Low, Default, High };
  enum class Visibility { Secret, Private, Public };

  std::string id, name, description;
  Importance importance = Importance::Default;
  bool canBypassDoNotDisturb = false;
  bool showsBadge = false;
  bool lights = false;
  bool vibration = false;
  Visibility lockScreenVisibility = Visibility::Private;
};

/// A notification for a later moment. Its icons are named after pictures of the package.
struct LocalNotification {
  int number = 0;
  std::string title, text;
  DateTime fireTime;
  std::optional<std::string> smallIcon, largeIcon;
};

/// The device's notification service.
class Notifications {
 public:
  virtual ~Notifications() = default;

  /// Registering a channel again replaces it.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
  /// Those that are scheduled and those that are shown.
  virtual void CancelAll() = 0;
};
