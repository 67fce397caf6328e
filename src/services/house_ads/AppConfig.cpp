/*
 * Decides which apps may be promoted and whether house ads run in this version, and converts the
 * settings to and from JSON. Apply reads the cloud's field names, while Read and Write share a
 * second set for the local cache.
 */
#include "services/house_ads/AppConfig.h"

#include <algorithm>

#include "platform/scene/App.h"

namespace Sablecrest {

namespace {

std::vector<std::string> Texts(const Json& array) {
  std::vector<std::string> texts;
  for (const Json& item : array.AsArray()) texts.push_back(item.ToText());
  return texts;
}

}  // namespace

bool AppConfig::Allows(const std::string& packageName) const {
  return adsList.empty() || std::ranges::count(adsList, packageName) > 0;
}

bool AppConfig::IsOn() const {
  // Versions are compared as whole texts, so blocking "1.2" does not block "1.2.1".
  return showAd && std::ranges::count(blockVersionList, app().settings()["version"].ToText()) == 0;
}

void AppConfig::Apply(const Json& document) {
  // Each field is assigned as soon as it is read, so one that throws leaves the earlier ones new
  // and the later ones old.
  adsList = Texts(document["ads"]);
  blockVersionList = Texts(document["block_ver_name"]);
  offsetTime = document["offset_time"].AsInt();
  showAd = document["show_ad"].AsBool();
  showCount = document["show_count"].AsInt();
}

Json Write(const AppConfig& config) {
  return Json::Members{
      {"adsList", Json::Array(config.adsList.begin(), config.adsList.end())},
      {"blockVersionList", Json::Array(config.blockVersionList.begin(), config.blockVersionList.end())},
      {"offsetTime", config.offsetTime},
      {"showAd", config.showAd},
      {"showCount", config.showCount}};
}

void Read(const Json& json, AppConfig& config) {
  // The values follow the order of the struct's fields. All are read before the assignment, so a
  // throw leaves config unchanged.
  config = {Texts(json["adsList"]), Texts(json["blockVersionList"]), json["offsetTime"].AsInt(),
            json["showAd"].AsBool(), json["showCount"].AsInt()};
}

}  // namespace Sablecrest
