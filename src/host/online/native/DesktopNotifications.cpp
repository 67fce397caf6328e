/*
 * Holds notifications in a list until a repeating worker job finds them due. Schedule adds to the
 * list and starts that job the first time, and ShowDue passes what is due to the tray. The list
 * and the request to close are shared under _mutex, which is released before the tray calls
 * because those block.
 */
#include "host/online/native/DesktopNotifications.h"

#include <fmt/core.h>

#include <utility>

#include "platform/base/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Workers.h"

namespace {

constexpr double kCheckEvery = 0.5;

}  // namespace

DesktopNotifications::DesktopNotifications(std::shared_ptr<Clock> clock, std::weak_ptr<Workers> workers,
                                           std::filesystem::path iconFolder, std::unique_ptr<Tray> tray)
    : _clock(std::move(clock)),
      _workers(std::move(workers)),
      _iconFolder(std::move(iconFolder)),
      _tray(std::move(tray)) {}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  // No lock is taken for _channels, so RegisterChannel and Schedule must not run at the same time.
  _channels[channel.id] = channel;
}

void DesktopNotifications::Schedule(const LocalNotification& notification, const std::string& channelId) {
  const auto channel = _channels.find(channelId);
  if (channel == _channels.end()) return Log::Warning("No notification channel " + channelId);
  {
    const std::lock_guard lock(_mutex);
    // Quietness is settled now; registering the channel again later doesn't change it.
    _scheduled.push_back({notification, channel->second.importance == NotificationChannel::Importance::Low});
  }
  // The exchange empties _workers, so only one timer is started. Its job shares ownership of this
  // object, which must therefore be held by a shared_ptr.
  if (const auto workers = std::exchange(_workers, {}).lock()) {
    workers->Repeat(kCheckEvery, [self = shared_from_this()] { self->ShowDue(); });
  }
}

void DesktopNotifications::CancelAll() {
  const std::lock_guard lock(_mutex);
  _scheduled.clear();
  // Left to the next ShowDue, since closing would block the caller.
  _closeShown = true;
}

void DesktopNotifications::ShowDue() {
  std::vector<Scheduled> due;
  bool closeShown = false;
  {
    const std::lock_guard lock(_mutex);
    const DateTime now = _clock->Now();
    // The list is emptied first, so entries that aren't due can go back into _scheduled during the
    // loop.
    for (Scheduled& entry : std::exchange(_scheduled, {})) {
      (entry.notification.fireTime <= now ? due : _scheduled).push_back(std::move(entry));
    }
    closeShown = std::exchange(_closeShown, false);
  }

  // Closing comes before showing, so a notification scheduled after CancelAll and due in the same
  // round stays up.
  if (_tray && closeShown) _tray->CloseAll();
  for (const auto& [notification, quiet] : due) {
    Log::Info(
        fmt::format("Notification {}: {}: {}", notification.number, notification.title, notification.text));
    const auto& icon = notification.largeIcon ? notification.largeIcon : notification.smallIcon;
    if (_tray)
      _tray->Show(notification.title, notification.text, icon ? _iconFolder / (*icon + ".png") : "", quiet);
  }
}
