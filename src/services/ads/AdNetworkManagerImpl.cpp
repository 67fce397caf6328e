/*
 * Runs a cycle of loading, showing and reloading for each configured ad unit. Once the network has
 * started, Load asks for a video, and Keep stores it and wires its events to the callback; closing
 * it loads the next. A failed load goes through LoadLater back to Load.
 */
#include "services/ads/AdNetworkManagerImpl.h"

#include "core/analytics/BuriedPointHelper.h"
#include "platform/online/AdNetwork.h"
#include "platform/online/Online.h"

AdNetworkManagerImpl::AdNetworkManagerImpl(AdManagerCallback& callback) : _callback(callback) {
  for (const Json& id : app().settings()["rewardedAdUnits"].AsArray())
    idRewardedList.push_back(id.AsString());
  online().ads->Initialize(OnMainThread(this, [this] {
    for (const std::string& id : idRewardedList) Load(id);
  }));
}

void AdNetworkManagerImpl::ShowRewarded() {
  // The first showable unit in the order of the settings wins. With none, nothing is shown or
  // reported, so a caller waiting for a report must ask IsReadyRewarded first.
  if (RewardedAd* ad = FirstShowable()) ad->Show(Reporting(&AdManagerCallback::OnRewarded));
}

RewardedAd* AdNetworkManagerImpl::FirstShowable() const {
  for (const std::string& id : idRewardedList) {
    const auto found = _rewardedAdDict.find(id);
    if (found != _rewardedAdDict.end() && found->second && found->second->CanShow())
      return found->second.get();
  }
  return nullptr;
}

void AdNetworkManagerImpl::Load(const std::string& id) {
  // The old entry is cleared before the request, so FirstShowable cannot pick a used video while
  // the next one loads.
  _rewardedAdDict[id] = nullptr;
  const auto loaded = [this, id](const Outcome& outcome, std::shared_ptr<RewardedAd> ad) {
    if (!outcome.ok() || !ad) return LoadLater(id);
    Keep(id, std::move(ad));
  };
  online().ads->LoadRewarded(id, OnMainThread(this, loaded));
}

void AdNetworkManagerImpl::LoadLater(const std::string& id) {
  Activity& timer = _rewardedDelayLoadDisposableDict[id];
  // Each unit has one timer; stopping it first keeps two retries from waiting for the same unit.
  timer.Stop();
  timer = After(this, _failedDelayLoadSeconds, [this, id] { Load(id); });
}

void AdNetworkManagerImpl::Keep(const std::string& id, std::shared_ptr<RewardedAd> ad) {
  _rewardedAdDict[id] = ad;
  _callback.OnLoadSucceeded(AdType::Rewarded);

  const auto closed = [this, id] {
    _callback.OnClosed(AdType::Rewarded);
    Load(id);
  };
  const auto paid = [](std::int64_t value) {
    BuriedPointHelper::Instance()->RemindPlus(static_cast<int>(value), "rewarded");
  };
  ad->SetEvents({.opened = Reporting(&AdManagerCallback::OnShow),
                 .failedToShow = Reporting(&AdManagerCallback::OnShowError),
                 .closed = OnMainThread(this, closed),
                 .paid = OnMainThread(this, paid)});
}

Action AdNetworkManagerImpl::Reporting(void (AdManagerCallback::*report)(AdType)) {
  return OnMainThread(this, [this, report] { (_callback.*report)(AdType::Rewarded); });
}
