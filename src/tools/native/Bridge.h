#pragma once

// What the game asks the application's native side about itself.

namespace Sablecrest::Bridge::Bridge {

int GetVersionCode();

}  // namespace Sablecrest::Bridge::Bridge

namespace Sablecrest::Permission::Permission {

/// Whether the application may post notifications.
bool GetIsNotifyEnabled();

/// The native side's permission callback, which the game has no use for.
struct Listener {
  void getIsNotifyEnabled() {}
};

}  // namespace Sablecrest::Permission::Permission
