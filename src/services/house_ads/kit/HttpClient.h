#pragma once

#include <functional>
#include <memory>

#include "platform/base/Signal.h"
#include "services/house_ads/kit/Bean.h"

class BackendApp;

namespace Sablecrest::InternalAd {

/// The cloud requests of the kit's own data layer. Each answers on the main thread, or logs why it can't.
class HttpClient final : public Object {
 public:
  HttpClient(const std::string& appid, bool useTestEnvironment);

  /// An app without a configuration document gets the defaults.
  void GetConfig(const std::string& packageName, std::function<void(Bean::InternalAdConfig)> answer);
  void GetVersion(std::function<void(int)> answer);
  void GetDetails(std::function<void(std::vector<Bean::InternalAdDetail>)> answer);
  void DownloadIcon(const std::string& icon, const std::string& path);

 private:
  std::shared_ptr<BackendApp> _cloudApp;
};

}  // namespace Sablecrest::InternalAd
