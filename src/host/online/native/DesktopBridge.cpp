/*
 * Answers the game's native calls with what a desktop has: pages and mail go to the system's
 * OpenUrl, messages to the log and a message box, and permissions are granted at once. Names and
 * the store page come from the settings. The referrer helper reads a file of the install folder on
 * a worker and reports to its listener from there.
 */
#include "host/online/native/DesktopBridge.h"

#include <SDL2/SDL_messagebox.h>
#include <fmt/core.h>

#include "host/online/Crypto.h"
#include "host/online/Disk.h"
#include "host/online/OutsideWorld.h"
#include "host/online/Url.h"
#include "host/storage/FolderPackage.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/System.h"
#include "platform/device/Workers.h"

namespace {

constexpr std::uintmax_t kLongestReferrer = 1 << 16;

// The listener has to be set before the other calls, since Tell drops news that has nobody to hear
// it.
class ReferrerFile final : public ReferrerHelper {
 public:
  ReferrerFile(std::filesystem::path file, std::string id, std::weak_ptr<Workers> workers)
      : _file(std::move(file)), _id(std::move(id)), _workers(std::move(workers)) {}

  void setListener(std::shared_ptr<ReferrerListener> listener) override { _listener = std::move(listener); }

  std::string getUniquePsuedoID() override {
    Tell([id = _id](ReferrerListener& listener) { listener.setUuid(id); });
    return _id;
  }

  void initReferrerClient() override {
    Tell([file = _file](ReferrerListener& listener) {
      // A file that is longer than 65536 bytes or can't be read brings no onComplete at all.
      auto referrer = Disk::Size(file) <= kLongestReferrer ? ReadWholeFile(file) : std::nullopt;
      // Cuts trailing line ends: if the last other character is at index 2, erasing starts at 3.
      // With line ends alone, npos + 1 wraps to 0 and everything is erased.
      if (referrer) listener.onComplete("", referrer->erase(referrer->find_last_not_of("\r\n") + 1));
    });
  }

 private:
  // The job holds its own share of the listener, so it can run after this helper is gone.
  void Tell(std::function<void(ReferrerListener&)> news) {
    const auto workers = _workers.lock();
    if (workers && _listener) workers->Run([listener = _listener, news] { news(*listener); });
  }

  std::filesystem::path _file;
  std::string _id;
  std::weak_ptr<Workers> _workers;
  std::shared_ptr<ReferrerListener> _listener;
};

}  // namespace

DesktopBridge::DesktopBridge(const Device& device, const OutsideOptions& options)
    : _settings(device.settings),
      _system(device.system),
      _workers(device.workers),
      _dataFolder(options.dataFolder),
      _installFolder(options.installFolder),
      _desktop(options.desktop) {}

std::string DesktopBridge::getPackageName() const { return Setting("packageName"); }

int DesktopBridge::versionCode() const {
  return _settings["versionCode"].isInteger() ? _settings["versionCode"].AsInt() : 0;
}

void DesktopBridge::openAppStore(const std::string& packageName, const std::string&) {
  _system->OpenUrl(Setting("storePage") + Strings::EscapeUrl(packageName));
}

void DesktopBridge::dialog(const std::string& title, const std::string& message) {
  // Logged first, because the box holds up the caller until it is dismissed.
  Note(fmt::format("{}: {}", title, message));
  if (_desktop) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}

void DesktopBridge::message(const std::string& message) { dialog(Setting("productName"), message); }

void DesktopBridge::shareImage(const std::string& pngPath) { _system->OpenUrl(Url::OfFile(pngPath)); }

std::unique_ptr<ReferrerHelper> DesktopBridge::create() {
  // The same device model and data folder give the same id in each run; another data folder
  // changes it.
  const std::string id = Sha256(_system->DeviceModel() + _dataFolder.string()).substr(0, 32);
  return std::make_unique<ReferrerFile>(_installFolder / kReferrerFile, id, _workers);
}

void DesktopBridge::startWebViewActivity(const std::string&, const std::string& path) {
  _system->OpenUrl(path);
}

void DesktopBridge::sendEmail(const std::string& address) { _system->OpenUrl("mailto:" + address); }

void DesktopBridge::startAppDetail(const std::string& packageName, const std::string& intentPackageName) {
  openAppStore(packageName, intentPackageName);
}

// Opens the store page of the game itself; openAppStore ignores the second argument.
void DesktopBridge::startAppDetail(const std::string& intentPackageName) {
  openAppStore(getPackageName(), intentPackageName);
}

void DesktopBridge::vibrate(int milliseconds) {
  Note(fmt::format("A desktop has nothing to vibrate for {} ms", milliseconds));
}

void DesktopBridge::requestPermission(const std::string& permission,
                                      std::function<void(PermissionState)> answer) {
  // Calls answer before returning, so the caller must be ready for it by then.
  answer(checkPermission(permission));
}

void DesktopBridge::openSettings() { Note("A desktop has no settings page for an application"); }

// A key that is missing or holds no text gives an empty string.
std::string DesktopBridge::Setting(std::string_view key) const {
  return _settings[key].isString() ? _settings[key].AsString() : std::string();
}

void DesktopBridge::Note(std::string_view line) const {
  // A higher level logs less: 4 still lets the line through, 5 doesn't.
  if (_level <= kInfoLevel) Log::Info(line);
}
