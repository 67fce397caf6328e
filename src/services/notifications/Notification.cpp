/*
 * Remembers each scheduled notification with its due time and posts it to the device.
 * `RemoveNotification` and a return to focus both go through `PostAgain`, which cancels everything
 * on the device, drops entries that are past or removed, and posts the rest. The list lives in
 * memory and `Initialization` resets the device's side too, so notifications from an earlier run
 * have to be scheduled again.
 */
#include "services/notifications/Notification.h"

#include "platform/device/Notifications.h"

namespace Sablecrest {

namespace {

// Ties each posted notification to the channel that `ResetNotificationChannel` registers, so both
// must use the same id.
constexpr const char* kChannelId = "channel_id";

}  // namespace

void Notification::Initialization() {
  ComponentSingle::Initialization();
  ResetNotificationChannel();
}

void Notification::SendNotification(std::optional<std::string> key, std::string title, std::string text,
                                    Delay delay, Icon smallIcon, Icon largeIcon) {
  // The delay is turned into a fixed time once, so posting the entry again later doesn't push it
  // back.
  notificationInfos.push_back({std::move(key), std::move(title), std::move(text),
                               app().Now().AddSeconds(delay.count()), std::move(smallIcon),
                               std::move(largeIcon)});
  SendNotification(notificationInfos.back());
}

void Notification::SendNotification(std::string title, std::string text, Delay delay, Icon smallIcon,
                                    Icon largeIcon) {
  SendNotification(std::nullopt, std::move(title), std::move(text), delay, std::move(smallIcon),
                   std::move(largeIcon));
}

void Notification::SendNotification(std::optional<std::string> key, std::string title, std::string text,
                                    int day, int hour, int minute, int second, Icon smallIcon,
                                    Icon largeIcon) {
  using namespace std::chrono;
  // For example, 1 day, 2 hours and 30 minutes become a delay of 95400 seconds.
  SendNotification(std::move(key), std::move(title), std::move(text),
                   days(day) + hours(hour) + minutes(minute) + seconds(second), std::move(smallIcon),
                   std::move(largeIcon));
}

void Notification::SendNotification(std::string title, std::string text, int day, int hour, int minute,
                                    int second, Icon smallIcon, Icon largeIcon) {
  SendNotification(std::nullopt, std::move(title), std::move(text), day, hour, minute, second,
                   std::move(smallIcon), std::move(largeIcon));
}

void Notification::RemoveNotification(const std::string& key) { PostAgain(key); }

void Notification::OnFocus(bool focused) {
  if (focused) PostAgain(std::nullopt);
}

void Notification::PostAgain(const std::optional<std::string>& removedKey) {
  if (notificationInfos.empty()) return;
  // Comes before the posting, since it cancels everything and restarts the numbers: two entries
  // that remain are posted as 1 and 2.
  ResetNotificationChannel();
  // The check that `removedKey` is set matters on focus: without it, an absent key would equal the
  // absent `removedKey` and entries without a key would be dropped. All entries that share the
  // removed key go, and one due exactly now stays.
  std::erase_if(notificationInfos, [&, now = app().Now()](const NotificationInfo& info) {
    return info.time < now || (removedKey && info.key == removedKey);
  });
  // This overload only posts to the device and adds nothing to the list being walked.
  for (const NotificationInfo& info : notificationInfos) SendNotification(info);
}

void Notification_Android::SendNotification(const NotificationInfo& info) {
  app().device().notifications->Schedule(
      {notificationId++, info.title, info.text, info.time, info.smallIcon, info.largeIcon}, kChannelId);
}

void Notification_Android::ResetNotificationChannel() {
  // Numbering can restart at 1 because `CancelAll` then clears the notifications that held the old
  // numbers.
  Notification::ResetNotificationChannel();
  Notifications& service = *app().device().notifications;
  service.CancelAll();
  service.RegisterChannel({.id = kChannelId,
                           .name = "Default Channel",
                           .description = "Generic notifications",
                           .importance = NotificationChannel::Importance::High,
                           .showsBadge = true,
                           .lights = true,
                           .lockScreenVisibility = NotificationChannel::Visibility::Public});
}

}  // namespace Sablecrest
