#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "tools/Single.h"

namespace Sablecrest {

/// A notification that has been scheduled.
struct NotificationInfo {
  std::optional<std::string> key;
  std::string title, text;
  DateTime time;
  std::optional<std::string> smallIcon, largeIcon;
};

class Notification_Android;

/// Schedules local notifications, and posts those still to come afresh whenever the app regains focus.
/// Its one instance is `Notification_Android::Inst()`.
class Notification : public ComponentSingle<Notification_Android> {
 public:
  using Delay = std::chrono::duration<double>;
  using Icon = std::optional<std::string>;

  void SendNotification(std::optional<std::string> key, std::string title, std::string text, Delay delay,
                        Icon smallIcon, Icon largeIcon);
  void SendNotification(std::string title, std::string text, Delay delay, Icon smallIcon, Icon largeIcon);
  void SendNotification(std::optional<std::string> key, std::string title, std::string text, int day,
                        int hour, int minute, int second, Icon smallIcon, Icon largeIcon);
  void SendNotification(std::string title, std::string text, int day, int hour, int minute, int second,
                        Icon smallIcon, Icon largeIcon);
  void RemoveNotification(const std::string& key);

 protected:
  void Initialization() override;
  void OnFocus(bool focused) override;
  /// Posts one to the device.
  virtual void SendNotification(const NotificationInfo&) {}
  virtual void ResetNotificationChannel() { notificationId = 1; }

  /// The number that the next one posted gets.
  int notificationId = 1;

 private:
  void PostAgain(const std::optional<std::string>& removedKey);

  std::vector<NotificationInfo> notificationInfos;
};

/// The scheduler over the device's notification service.
class Notification_Android final : public Notification {
 public:
  using Notification::SendNotification;

 protected:
  void SendNotification(const NotificationInfo& info) override;
  void ResetNotificationChannel() override;
};

}  // namespace Sablecrest
