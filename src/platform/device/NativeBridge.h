#pragma once

#include <functional>
#include <memory>
#include <string>

/// Hears from the install-referrer client, on a thread of the client's own.
class ReferrerListener {
 public:
  virtual ~ReferrerListener() = default;

  virtual void setUuid(const std::string& uuid) = 0;
  /// `message` is the referrer, a query string.
  virtual void onComplete(const std::string& introduce, const std::string& message) = 0;
};

/// Finds out where this installation came from. It may be dropped as soon as it has been started.
class ReferrerHelper {
 public:
  virtual ~ReferrerHelper() = default;

  virtual void setListener(std::shared_ptr<ReferrerListener> listener) = 0;
  virtual std::string getUniquePsuedoID() = 0;
  virtual void initReferrerClient() = 0;
};

enum class PermissionState { Denied, Granted, ShouldAsk };

/// The application's native side, under the method names it has on a phone.
class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  virtual std::string getPackageName() const = 0;
  virtual int versionCode() const = 0;

  virtual void openAppStore(const std::string& packageName, const std::string& storePackageName) = 0;
  virtual void dialog(const std::string& title, const std::string& message) = 0;
  virtual void message(const std::string& message) = 0;
  virtual void shareImage(const std::string& pngPath) = 0;

  /// The native log's lowest level, from 3 (debug) to 6 (error).
  virtual void setLevel(int level) = 0;
  virtual bool isNotifyEnabled() const = 0;
  virtual std::unique_ptr<ReferrerHelper> create() = 0;

  virtual void startWebViewActivity(const std::string& title, const std::string& path) = 0;
  virtual void sendEmail(const std::string& address) = 0;
  virtual void startAppDetail(const std::string& packageName, const std::string& intentPackageName) = 0;
  virtual void startAppDetail(const std::string& intentPackageName) = 0;
  virtual void vibrate(int milliseconds) = 0;

  virtual PermissionState checkPermission(const std::string& permission) const = 0;
  /// Answers on any thread. `Denied` is for good.
  virtual void requestPermission(const std::string& permission,
                                 std::function<void(PermissionState)> answer) = 0;
  /// Opens the application's page of the system's settings.
  virtual void openSettings() = 0;
};
