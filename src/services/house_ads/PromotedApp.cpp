/*
 * Converts promoted-app records between JSON and memory, and draws a position by weight; `ToCache`
 * has to keep the field names that `FromCache` reads, the icon being "icon" in the cloud but
 * "iconUrl" in the cache.
 */
#include "services/house_ads/PromotedApp.h"

#include <algorithm>

#include "platform/device/Files.h"
#include "platform/scene/App.h"

namespace Sablecrest {

namespace {

PromotedApp ReadApp(const Json& json, std::string_view iconField) {
  return {json["packageName"].AsString(), json["name"].AsString(), json["desc"].AsString(),
          json[iconField].AsString(),     json["weight"].AsInt(),  json["show"].AsBool()};
}

}  // namespace

PromotedApp PromotedApp::FromDocument(const Json& document) { return ReadApp(document, "icon"); }

PromotedApp PromotedApp::FromCache(const Json& cached) { return ReadApp(cached, "iconUrl"); }

Json PromotedApp::ToCache() const {
  return Json::Members{{"packageName", packageName}, {"name", name},     {"desc", desc},
                       {"iconUrl", iconUrl},         {"weight", weight}, {"show", show}};
}

std::optional<std::string> PromotedApp::IconPath() const {
  if (!IsContainedPath(iconUrl)) return std::nullopt;
  return app().device().files->CacheFolder() + "/" + iconUrl;
}

// Subtracts each weight from a number below the total until it goes negative, so a weight of 0
// can't be picked. With {3, -1, 2} the total is 5: a draw of 2 gives position 0, and a draw of 3
// gives position 2.
std::optional<std::size_t> DrawByWeight(const std::vector<int>& weights) {
  // Summed in 64 bits, since several int weights together can exceed an int.
  std::int64_t total = 0;
  for (const int weight : weights) total += std::max(weight, 0);
  std::int64_t draw = app().random().Below(total);
  for (std::size_t at = 0; at < weights.size(); ++at) {
    draw -= std::max(weights[at], 0);
    if (draw < 0) return at;
  }
  return std::nullopt;
}

}  // namespace Sablecrest
