#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Singletons.h"
#include "services/ads/AdManagerCallback.h"
#include "services/ads/IAdManager.h"

/// One request for a rewarded video, and the four ways it can end.
struct RewardedAdCallback {
  std::string adPositionType;
  std::string adPosition;
  Action onNext;
  Action onCancel;
  Action onNoAd;
  Action onRepeat;
};

/// Has the player pay for a reward by watching a network video or, failing that, the house-ad page.
class AdManager final : public BaseManager<AdManager>, public AdManagerCallback {
 public:
  /// Creates the adapter. The consent step calls it once advertisements may be requested.
  void InitManager() override;

  /// `onNext` hears whether the reward was earned, unless `owner` has gone by then. A request made while
  /// another is pending fails that one and is itself never answered.
  void ShowRewarded(Owner owner, std::string adPositionType, std::string adPosition,
                    std::function<void(bool)> onNext);
  /// The game shows no interstitial: this calls `onNext` at once.
  void ShowInterstitial(const std::string& adPositionType, const std::string& adPosition,
                        const Action& onNext);

  void OnLoadSucceeded(AdType) override {}
  using Component::OnShow;
  void OnShow(AdType type) override;
  void OnClosed(AdType type) override;
  void OnRewarded(AdType type) override;
  void OnShowError(AdType type) override;
  void OnSkip(AdType) override {}

 private:
  void RunRequest(RewardedAdCallback request);
  void ShowNetworkVideo(const std::string& position);
  void ShowHouseAd(const std::string& position);
  void Answer(Action RewardedAdCallback::*ending);
  void SilenceMusic();

  std::unique_ptr<IAdManager> _adManager;
  std::optional<RewardedAdCallback> _rewardedAdCallback;
  bool _isRewardedState = false;
  bool _musicSilenced = false;
};
