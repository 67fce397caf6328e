// libnotify, which the game opens when it first shows a notification. The functions of it and of GLib that
// the game calls are defined here.

#include <libnotify/notify.h>

#include "host/system/LateLibrary.h"

namespace {

LateLibrary& Notify() {
  static LateLibrary library("libnotify.so.4");
  return library;
}

}  // namespace

#define PASS_ON(...) LATE_FUNCTION(Notify(), __VA_ARGS__)

PASS_ON(gboolean, notify_is_initted, (), ())
PASS_ON(gboolean, notify_init, (const char* name), (name))
PASS_ON(NotifyNotification*, notify_notification_new, (const char* title, const char* body, const char* icon),
        (title, body, icon))
PASS_ON(void, notify_notification_set_urgency, (NotifyNotification * notification, NotifyUrgency urgency),
        (notification, urgency))
PASS_ON(gboolean, notify_notification_show, (NotifyNotification * notification, GError** error),
        (notification, error))
PASS_ON(gboolean, notify_notification_close, (NotifyNotification * notification, GError** error),
        (notification, error))
PASS_ON(gchar*, g_markup_escape_text, (const gchar* text, gssize length), (text, length))
PASS_ON(void, g_free, (gpointer memory), (memory))
PASS_ON(void, g_clear_error, (GError * *error), (error))
PASS_ON(void, g_object_unref, (gpointer object), (object))
