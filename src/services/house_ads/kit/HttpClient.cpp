/*
 * Sends the data layer's cloud requests through a back-end app of its own and hands each parsed
 * answer to a callback. The requests all go through `OnSuccess`, which either calls the reader or
 * logs the error, so a caller whose request fails gets no call at all.
 */
#include "services/house_ads/kit/HttpClient.h"

#include "platform/device/Files.h"
#include "platform/online/Backend.h"
#include "platform/online/Online.h"
#include "platform/scene/App.h"
#include "platform/scene/Scheduler.h"
#include "services/house_ads/kit/Constants.h"
#include "services/house_ads/kit/InternalLogUtils.h"

namespace Sablecrest::InternalAd {

namespace {

// Passes on whatever values the request yields: one document, a list, or nothing for a download.
// The `catch` covers a `DataError` from the reader's parsing and also one from the caller's
// callback, which runs inside the reader.
template <class Handler>
auto OnSuccess(Owner owner, Handler handle) {
  return OnMainThread(std::move(owner), [handle](const Outcome& outcome, const auto&... values) {
    if (!outcome.ok()) return InternalLogUtils::LogError(outcome.error);
    try {
      handle(values...);
    } catch (const DataError& error) {
      InternalLogUtils::LogError(error.what());
    }
  });
}

}  // namespace

HttpClient::HttpClient(const std::string& appid, bool useTestEnvironment) {
  BackendOptions options =
      BackendOptions::From(app().settings()[useTestEnvironment ? "houseAdsTest" : "houseAds"]);
  // The caller's app id replaces whatever the chosen settings hold, and has to be in the options
  // before the app is created.
  options.appId = appid;
  _cloudApp = online().backend->CreateApp(options, Constants::kAppName);
}

void HttpClient::GetConfig(const std::string& packageName,
                           std::function<void(Bean::InternalAdConfig)> answer) {
  const auto read = [answer](const std::vector<Json>& documents) {
    Bean::InternalAdConfig config;
    // Only the first matching document is applied; further matches are ignored.
    if (!documents.empty()) config.Apply(documents.front());
    answer(std::move(config));
  };
  _cloudApp->Query(HouseAdPaths::kConfigs, BackendApp::FieldEquals{"packageName", packageName},
                   OnSuccess(this, read));
}

void HttpClient::GetVersion(std::function<void(int)> answer) {
  const auto read = [answer](const Json& document) { answer(document["ver_code"].AsInt()); };
  _cloudApp->GetDocument(HouseAdPaths::kVersion, OnSuccess(this, read));
}

void HttpClient::GetDetails(std::function<void(std::vector<Bean::InternalAdDetail>)> answer) {
  const auto read = [answer](const std::vector<Json>& documents) {
    std::vector<Bean::InternalAdDetail> details;
    // One malformed document throws and so rejects the whole list; `answer` isn't called with a
    // partial one, and `DataManager` keeps its old list and version.
    for (const Json& document : documents) details.push_back(Bean::InternalAdDetail::FromDocument(document));
    answer(std::move(details));
  };
  _cloudApp->Query(HouseAdPaths::kDetails, std::nullopt, OnSuccess(this, read));
}

void HttpClient::DownloadIcon(const std::string& icon, const std::string& path) {
  // Downloads beside the target, "a.png" going to "a.png_temp", and moves the file once the
  // download succeeds. `DataManager` takes a file at the final path as proof that the icon has
  // come, so a broken download must not leave one there.
  const std::string temporary = path + Constants::kDownloadSuffix;
  _cloudApp->DownloadFile(icon, "file://" + temporary,
                          OnSuccess(this, [=] { app().device().files->Move(temporary, path); }));
}

}  // namespace Sablecrest::InternalAd
