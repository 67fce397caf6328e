/*
 * Passes dialogs, messages, image sharing and the store straight to the native bridge through a
 * reference held by the instance. The static members do without that reference and can be called
 * with no instance.
 */
#pragma once

#include <string>

#include "platform/device/NativeBridge.h"
#include "tools/Single.h"

namespace Sablecrest {

/// What the application's native side and the system show on the game's behalf.
class NativeAPI final : public Single<NativeAPI> {
 public:
  void Dialog(const std::string& title, const std::string& message) { nativeAPI.dialog(title, message); }
  void Message(const std::string& message) { nativeAPI.message(message); }
  void ShareImage(const std::string& pngPath) { nativeAPI.shareImage(pngPath); }
  void OpenAppStore(const std::string& packageName, const std::string& storePackageName) {
    nativeAPI.openAppStore(packageName, storePackageName);
  }

  static void Email(const std::string& email, const std::string& subject);
  static int GetVersionCode();
  static void Privacy();
  static void Terms();

 private:
  // Bound when the object is made, so the device's bridge must exist by then and must outlive it.
  NativeBridge& nativeAPI = *app().device().bridge;
};

}  // namespace Sablecrest
