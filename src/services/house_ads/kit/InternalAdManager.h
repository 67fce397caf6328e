#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Signal.h"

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

 private:
  void StartEngine();
};

}  // namespace Sablecrest::InternalAd
