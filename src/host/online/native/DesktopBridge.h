/*
 * Declares a bridge that keeps the settings, services and folders it needs from Device and
 * OutsideOptions. Calls without a desktop counterpart give fixed answers or end in a note in the
 * log.
 */
#pragma once

#include <filesystem>

#include "platform/base/Json.h"
#include "platform/device/NativeBridge.h"

struct Device;
struct OutsideOptions;
class System;
class Workers;

/// The native side on a desktop, where pages open in the browser and no permission has to be asked for.
class DesktopBridge final : public NativeBridge {
 public:
  /// The referrer that an installer may leave beside the game.
  static constexpr const char* kReferrerFile = "install-referrer.txt";

  // Takes over what it needs, and keeps no reference to either argument.
  DesktopBridge(const Device& device, const OutsideOptions& options);

  std::string getPackageName() const override;
  int versionCode() const override;

  void openAppStore(const std::string& packageName, const std::string& storePackageName) override;
  void dialog(const std::string& title, const std::string& message) override;
  void message(const std::string& message) override;
  void shareImage(const std::string& pngPath) override;

  void setLevel(int level) override { _level = level; }
  bool isNotifyEnabled() const override { return true; }
  std::unique_ptr<ReferrerHelper> create() override;

  void startWebViewActivity(const std::string& title, const std::string& path) override;
  void sendEmail(const std::string& address) override;
  void startAppDetail(const std::string& packageName, const std::string& intentPackageName) override;
  void startAppDetail(const std::string& intentPackageName) override;
  void vibrate(int milliseconds) override;

  // Granted whatever the permission, and requestPermission passes the same answer on.
  PermissionState checkPermission(const std::string&) const override { return PermissionState::Granted; }
  void requestPermission(const std::string& permission, std::function<void(PermissionState)> answer) override;
  void openSettings() override;

 private:
  static constexpr int kInfoLevel = 4;

  std::string Setting(std::string_view key) const;
  void Note(std::string_view line) const;

  const Json _settings;
  const std::shared_ptr<System> _system;
  // Weak, so that the bridge doesn't keep the workers alive; ReferrerFile locks it for each job.
  const std::weak_ptr<Workers> _workers;
  // Serves only as an ingredient of the id that create() makes.
  const std::filesystem::path _dataFolder;
  const std::filesystem::path _installFolder;
  const bool _desktop;
  // Starts at the threshold, so notes are logged until setLevel raises it.
  int _level = kInfoLevel;
};
