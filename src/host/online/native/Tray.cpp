/*
 * Shows notifications through libnotify and keeps a handle to each one shown, so that CloseAll can
 * close them. There is no lock, so Show and CloseAll must not overlap.
 */
#include "host/online/native/Tray.h"

#include <fmt/core.h>
#include <libnotify/notify.h>

#include "platform/base/Log.h"

void Tray::Show(const std::string& title, const std::string& text, const std::filesystem::path& icon,
                bool quiet) {
  // A failed start drops this notification, and is tried again at the next Show.
  if (!notify_is_initted() && !notify_init(_appName.c_str())) return;

  // Daemons read the body as markup.
  const std::unique_ptr<char, decltype(&g_free)> body(g_markup_escape_text(text.c_str(), -1), g_free);
  NotifyNotification* notification =
      notify_notification_new(title.c_str(), body.get(), icon.empty() ? nullptr : icon.c_str());
  // Owned from here on, so that dropping the entry releases the notification, as pop_back does
  // after a failure.
  _shown.emplace_back(notification, g_object_unref);
  notify_notification_set_urgency(notification, quiet ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);

  GError* error = nullptr;
  if (notify_notification_show(notification, &error)) return;
  Log::Info(fmt::format("The desktop shows no notifications: {}", error ? error->message : "no reason"));
  g_clear_error(&error);
  _shown.pop_back();
}

void Tray::CloseAll() {
  for (const auto& shown : _shown) {
    notify_notification_close(static_cast<NotifyNotification*>(shown.get()), nullptr);
  }
  _shown.clear();
}
