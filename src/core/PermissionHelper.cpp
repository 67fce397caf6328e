/*
 * Works with the notification permission through the native bridge, and turns a refusal into a
 * visit to the system's settings.
 */
#include "core/PermissionHelper.h"

#include "tools/native/Bridge.h"

void PermissionHelper::RequestPermission() {
  // The answer arrives later through a callback brought to the main thread, so the permission
  // isn't settled when this returns.
  app().device().bridge->requestPermission("android.permission.POST_NOTIFICATIONS",
                                           OnMainThread(this, [this](PermissionState state) {
                                             // Any state other than `Denied` is left without a
                                             // reaction.
                                             if (state == PermissionState::Denied) OpenSetting();
                                           }));
}

void PermissionHelper::OpenSetting() const { app().device().bridge->openSettings(); }

bool PermissionHelper::CheckPermission() const {
  return Sablecrest::Permission::Permission::GetIsNotifyEnabled();
}

PermissionState PermissionHelper::CheckPermission(const std::string& name) const {
  return app().device().bridge->checkPermission(name);
}
