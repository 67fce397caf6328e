#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Signal.h"
#include "services/house_ads/kit/Bean.h"

namespace Sablecrest {
class AppDetail;
}

namespace Sablecrest::InternalAd {

class DataManager;

/// The house-ad kit's front: starts the back-end and the house-ad engine, and opens store pages.
class InternalAdManager final : public Object {
 public:
  InternalAdManager();
  ~InternalAdManager() override;

  static InternalAdManager& Instance();

  /// Once per launch.
  void Init();
  void ClickAdDetail(const AppDetail& detail);

  /// The engine has been started, though its data may not have come yet.
  Signal<> onInitSuccessListener;

  // A data layer of the kit's own, in place of the engine.

  void Init(const std::string& appid, bool useTestEnvironment, bool isLog);
  /// Gives an app that has no configuration document the default one, for this run.
  void CreateAppConfig(const std::string& appName);
  bool IsShowAd(bool isCheckOffsetTime, bool isCheckCount) const;
  /// An app drawn by weight; none when house ads are off or there is nothing to draw.
  std::optional<Bean::InternalAdDetailLocal> ShowRandomAd();
  void ClickAd(const std::string& packageName);

 private:
  void StartEngine();

  std::unique_ptr<DataManager> dataManager;
  std::string identifier;
  std::optional<Bean::InternalAdConfig> config;
  std::vector<Bean::InternalAdDetailLocal> localAdList;
  std::optional<double> _lastShownAt;
  int _shownCount = 0;
};

}  // namespace Sablecrest::InternalAd
