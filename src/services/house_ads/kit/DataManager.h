#pragma once

#include "services/house_ads/kit/HttpClient.h"

namespace Sablecrest::InternalAd {

/// The kit's own cache of promoted apps and their icons, for a game that does without the engine.
class DataManager {
 public:
  /// Reads the cached list, and fetches it anew when the cloud has a later version.
  DataManager(const std::string& appid, bool useTestEnvironment);

  HttpClient& client() { return _client; }
  /// The apps that may be shown and whose icons have come.
  std::vector<Bean::InternalAdDetailLocal> LocalAds() const;

 private:
  void ReadCache();
  void Replace(std::vector<Bean::InternalAdDetail> details, int version);
  void FetchIcons();

  HttpClient _client;
  std::vector<Bean::InternalAdDetail> _details;
};

}  // namespace Sablecrest::InternalAd
