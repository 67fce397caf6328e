/*
 * Keeps a list of promoted apps and their icon files in step with the cloud. The constructor reads
 * the cached list, then compares versions: a later one replaces the list, otherwise only missing
 * icons are fetched. Nothing here waits for the downloads, so `LocalAds` checks the files at each
 * call and finds more apps as icons arrive.
 */
#include "services/house_ads/kit/DataManager.h"

#include "platform/device/Files.h"
#include "platform/device/Store.h"
#include "platform/scene/App.h"
#include "services/house_ads/kit/Constants.h"
#include "services/house_ads/kit/InternalLogUtils.h"

namespace Sablecrest::InternalAd {

DataManager::DataManager(const std::string& appid, bool useTestEnvironment)
    : _client(appid, useTestEnvironment) {
  ReadCache();
  _client.GetVersion([this](int version) {
    // Without a stored version -1 is assumed, so a cloud version of 0 or more fetches the list.
    if (version <= app().store().GetInt(Constants::kVersionKey, -1)) return FetchIcons();
    _client.GetDetails([this, version](auto details) { Replace(std::move(details), version); });
  });
}

std::vector<Bean::InternalAdDetailLocal> DataManager::LocalAds() const {
  std::vector<Bean::InternalAdDetailLocal> ads;
  for (const auto& detail : _details) {
    const auto path = detail.IconPath();
    if (detail.show && path && app().device().files->Exists(*path)) ads.push_back({detail, *path});
  }
  return ads;
}

void DataManager::ReadCache() {
  try {
    const Json cached = Json::Parse(app().store().GetString(Constants::kListKey, "[]"));
    for (const Json& item : cached.AsArray()) _details.push_back(Bean::InternalAdDetail::FromCache(item));
  } catch (const DataError& error) {
    InternalLogUtils::LogError(error.what());
    // With its version gone the list counts as outdated, and the constructor's version request
    // fetches it again. Entries read before the bad one stay in use until then.
    app().store().Delete(Constants::kVersionKey);
  }
}

void DataManager::Replace(std::vector<Bean::InternalAdDetail> details, int version) {
  // Has to run before `_details` is replaced, because `LocalAds` goes by the old list.
  // `FetchIcons` skips files that exist, so without this a changed icon under an unchanged path
  // would not be fetched.
  for (const auto& outdated : LocalAds()) app().device().files->Delete(outdated.iconPath);
  _details = std::move(details);

  Json::Array cached;
  for (const auto& detail : _details) cached.push_back(detail.ToCache());
  app().store().SetString(Constants::kListKey, Json(std::move(cached)).Dump());
  app().store().SetInt(Constants::kVersionKey, version);
  app().store().Save();
  FetchIcons();
}

void DataManager::FetchIcons() {
  for (const auto& detail : _details) {
    const auto path = detail.IconPath();
    if (detail.show && path && !app().device().files->Exists(*path))
      _client.DownloadIcon(detail.iconUrl, *path);
  }
}

}  // namespace Sablecrest::InternalAd
