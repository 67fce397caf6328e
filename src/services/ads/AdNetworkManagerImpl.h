#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scheduler.h"
#include "services/ads/AdManagerCallback.h"
#include "services/ads/IAdManager.h"

class RewardedAd;

/// Keeps a rewarded video loaded for each ad unit, and reports what the network does with them.
class AdNetworkManagerImpl final : public Object, public IAdManager {
 public:
  explicit AdNetworkManagerImpl(AdManagerCallback& callback);

  void ShowRewarded() override;
  bool IsReadyRewarded() const override { return FirstShowable() != nullptr; }

 private:
  static constexpr int _failedDelayLoadSeconds = 10;

  RewardedAd* FirstShowable() const;
  void Load(const std::string& id);
  void LoadLater(const std::string& id);
  void Keep(const std::string& id, std::shared_ptr<RewardedAd> ad);
  /// A handler for any thread that makes one report.
  Action Reporting(void (AdManagerCallback::*report)(AdType));

  std::vector<std::string> idRewardedList;
  AdManagerCallback& _callback;
  std::map<std::string, std::shared_ptr<RewardedAd>> _rewardedAdDict;
  std::map<std::string, Activity> _rewardedDelayLoadDisposableDict;
};
