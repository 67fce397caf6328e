/*
 * Answers both questions by asking the device's native bridge afresh on each call, and keeps
 * nothing.
 */
#include "tools/native/Bridge.h"

#include "platform/device/NativeBridge.h"
#include "platform/scene/App.h"

int Sablecrest::Bridge::Bridge::GetVersionCode() { return app().device().bridge->versionCode(); }

bool Sablecrest::Permission::Permission::GetIsNotifyEnabled() {
  return app().device().bridge->isNotifyEnabled();
}
