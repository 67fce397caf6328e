#pragma once

#include <memory>

#include "platform/base/Ref.h"
#include "services/house_ads/PromotedApp.h"

struct Outcome;
class Sprite;

namespace Sablecrest {

/// A promoted app of the engine's list, which fetches and keeps its own icon.
class AppDetail final : public Object, public PromotedApp {
 public:
  explicit AppDetail(PromotedApp app) : PromotedApp(std::move(app)) {}

  bool IsReady() const { return image && show; }
  const std::shared_ptr<Sprite>& GetImage() const { return image; }

  /// Loads the icon from the cache, or starts fetching it.
  void CheckImage();
  /// Tries again and again until the icon has come.
  void DownloadImage();
  void LoadImage();
  /// Lets go of the icon and deletes its file.
  void DiscardImage();

 private:
  void OnDownloaded(const Outcome& outcome, const std::string& temporary);
  void CheckAgainLater();

  std::shared_ptr<Sprite> image;
  /// A download, or the wait for the next attempt, is under way.
  bool _fetching = false;
};

using AppDetailList = std::vector<std::shared_ptr<AppDetail>>;

Json Write(const AppDetailList& list);
/// Throws `DataError`.
void Read(const Json& json, AppDetailList& list);

}  // namespace Sablecrest
