/*
 * Gets a promoted app's icon from its cached file or downloads it, retrying after a pause.
 * CheckImage chooses between the two; a download goes to a temporary file that OnDownloaded moves
 * into place before LoadImage reads it. CheckAgainLater leads back to CheckImage. The _fetching
 * flag keeps one detail from starting twice, and a set shared through the app keeps two details
 * from writing the same file.
 */
#include "services/house_ads/AppDetail.h"

#include <set>

#include "platform/assets/Sprite.h"
#include "platform/device/Files.h"
#include "platform/online/Backend.h"
#include "platform/scene/Scheduler.h"
#include "services/house_ads/InternalAdManager.h"
#include "tools/DelayGame.h"
#include "tools/Logger.h"

namespace Sablecrest {

namespace {

constexpr float kRetrySeconds = 5;

/// The temporary files being written. Two apps may share an icon, and a download may outlast its list.
struct Downloads {
  std::set<std::string> files;
};

Files& files() { return *app().device().files; }

// Turns a DataError from the file calls into an Outcome, so that file and download failures take
// the same path.
template <class Step>
Outcome TryFiles(Step step) {
  try {
    step();
    return {};
  } catch (const DataError& error) {
    return Outcome::Failure(error.what());
  }
}

}  // namespace

void AppDetail::CheckImage() {
  const auto path = IconPath();
  if (path && files().Exists(*path)) return LoadImage();
  DownloadImage();
}

void AppDetail::DownloadImage() {
  const auto path = IconPath();
  // Without a usable path there is nothing to retry, so this ends before the flag is set.
  if (!path) return Logger::Warn("AppDetail-" + name + "-Icon 路径无效", iconUrl);
  if (std::exchange(_fetching, true)) return;

  const std::string temporary = *path + ".temp";
  // Another detail is already writing this file. After the wait, CheckImage finds the finished
  // icon or tries the download itself.
  if (app().Static<Downloads>().files.contains(temporary)) return CheckAgainLater();
  const Outcome made = TryFiles([&] { files().Write(temporary, ""); });
  if (!made.ok()) return OnDownloaded(made, temporary);

  app().Static<Downloads>().files.insert(temporary);
  // Bound to the app and not to this detail, since the list may be replaced during the download.
  // The name must leave the set even when the detail is gone, or a later one with the same icon
  // would wait for ever.
  const auto downloaded = [self = Ref(this), temporary](const Outcome& outcome) {
    app().Static<Downloads>().files.erase(temporary);
    if (self) self->OnDownloaded(outcome, temporary);
  };
  InternalAdManager::Inst().cloudApp->DownloadFile(iconUrl, "file://" + temporary,
                                                   OnMainThread(&app(), downloaded));
}

void AppDetail::OnDownloaded(const Outcome& download, const std::string& temporary) {
  // The icon gets its final name only once it is complete, so CheckImage never takes a
  // half-written download for a cached icon.
  const Outcome outcome = download.ok() ? TryFiles([&] { files().Move(temporary, *IconPath()); }) : download;
  if (!outcome.ok()) {
    Logger::Warn("AppDetail-" + name + "-Icon 下载失败", EnumName(outcome.status), outcome.error, temporary,
                 iconUrl);
    return CheckAgainLater();
  }
  _fetching = false;
  LoadImage();
}

void AppDetail::CheckAgainLater() {
  const Action check = [this] {
    // Cleared before the check, because DownloadImage returns at once while the flag is set. Until
    // then it also covers the wait, so other calls start no second attempt.
    _fetching = false;
    CheckImage();
  };
  DelayGame::Add(this, check, kRetrySeconds);
}

void AppDetail::LoadImage() {
  const auto path = IconPath();
  // An icon already in memory is kept and the file is not read again.
  if (image || !path || !files().Exists(*path)) return;
  if (!TryFiles([&] { image = Sprite::FromFile(files().Read(*path)); }).ok()) {
    Logger::Warn("AppDetail-" + name + "-Icon 读取失败", *path);
  }
}

void AppDetail::DiscardImage() {
  // Let go before the path is looked at, so that the icon is dropped even when there is no file to
  // delete.
  image = nullptr;
  const auto path = IconPath();
  if (!path) return;
  if (const Outcome deleted = TryFiles([&] { files().Delete(*path); }); !deleted.ok())
    Logger::Warn(deleted.error);
}

Json Write(const AppDetailList& list) {
  Json::Array array;
  for (const auto& detail : list) array.push_back(detail->ToCache());
  return array;
}

void Read(const Json& json, AppDetailList& list) {
  for (const Json& item : json.AsArray())
    list.push_back(std::make_shared<AppDetail>(PromotedApp::FromCache(item)));
}

}  // namespace Sablecrest
