#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "host/online/native/Tray.h"
#include "platform/device/Notifications.h"

class Clock;
class Workers;

/// Keeps scheduled notifications until their time, and then hands them to the desktop from a worker.
/// Those still waiting end with the run.
class DesktopNotifications final : public Notifications,
                                   public std::enable_shared_from_this<DesktopNotifications> {
 public:
  /// Without a tray, a notification that comes due is only logged.
  DesktopNotifications(std::shared_ptr<Clock> clock, std::weak_ptr<Workers> workers,
                       std::filesystem::path iconFolder, std::unique_ptr<Tray> tray);

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification, const std::string& channelId) override;
  void CancelAll() override;

 private:
  struct Scheduled {
    LocalNotification notification;
    bool quiet;
  };

  void ShowDue();

  const std::shared_ptr<Clock> _clock;
  /// Let go of once the timer has been started.
  std::weak_ptr<Workers> _workers;
  const std::filesystem::path _iconFolder;
  const std::unique_ptr<Tray> _tray;
  std::map<std::string, NotificationChannel> _channels;

  std::mutex _mutex;
  std::vector<Scheduled> _scheduled;
  bool _closeShown = false;
};
