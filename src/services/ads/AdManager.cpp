/*
 * Takes one request at a time for a rewarded video, plays it through the network adapter or the
 * house-ad page, and tells the requester how it ended. RunRequest stores the request and picks the
 * source; the adapter's reports or the page's result then lead to Answer, which empties the slot
 * and calls one of the request's endings. The reward flag is set by one report and read by the
 * closing one. Music goes off for the show and comes back once no request is pending.
 */
#include "services/ads/AdManager.h"

#include "core/DayManager.h"
#include "core/LogUtils.h"
#include "core/TestManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/audio/AudioManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/widgets/Extensions.h"
#include "services/ads/AdNetworkManagerImpl.h"
#include "services/house_ads/InternalAdManager.h"

namespace {

/// What the house-ad page reports as its "time".
constexpr int kHouseAdTime = 10;

void Track(const std::string& event, EventParameters parameters = {}) {
  BuriedPointHelper::Instance()->TrackEvent(event, std::move(parameters));
}

void TrackVideo(const std::string& step, const std::string& position) {
  const EventParameters parameters{{"adPosition", position},
                                   {"day", DayManager::Instance()->GetDateAndDayTag()}};
  Track("showad_" + step, parameters);
  Track("showRewarded_" + step, parameters);
}

}  // namespace

void AdManager::InitManager() {
  BaseManager::InitManager();
  // The check keeps the first adapter, with the videos it has loaded, when this is called again.
  if (!_adManager) _adManager = std::make_unique<AdNetworkManagerImpl>(*this);
}

void AdManager::ShowRewarded(Owner owner, std::string adPositionType, std::string adPosition,
                             std::function<void(bool)> onNext) {
  // Blocked ads count as earned: the caller hears true at once and no request is stored.
  if (TestManager::Instance()->blockAd) return Invoke(onNext, true);

  const auto ending = [&](std::string name, bool earned, std::string toast = {}) {
    // The inner lambda captures copies, because an ending may run long after this call has
    // returned. For the same reason the owner is checked when the ending runs, not here.
    return [=] {
      LogUtils::Log("_ShowRewarded " + name);
      if (!toast.empty()) ToastManager::Instance()->ShowToast(Translation(toast));
      if (owner) Invoke(onNext, earned);
    };
  };
  RunRequest({.adPositionType = std::move(adPositionType),
              .adPosition = std::move(adPosition),
              .onNext = ending("onNext", true),
              .onCancel = ending("onCancel", false),
              .onNoAd = ending("onNoAd", false, "toast/ad_not_ready"),
              .onRepeat = ending("onRepeat", false)});
}

void AdManager::ShowInterstitial(const std::string&, const std::string&, const Action& onNext) {
  Invoke(onNext);
}

void AdManager::RunRequest(RewardedAdCallback request) {
  if (_rewardedAdCallback) return Answer(&RewardedAdCallback::onRepeat);

  Track("showRewarded_all");
  // Copied before the move takes the request's text away. The copy also outlives the stored
  // request, which Answer may clear while a show call is still using the position.
  const std::string position = request.adPosition;
  _rewardedAdCallback = std::move(request);

  if (_adManager && _adManager->IsReadyRewarded()) return ShowNetworkVideo(position);
  if (Sablecrest::InternalAdManager::Inst().HasDetail({})) return ShowHouseAd(position);
  Track("showRewarded_fail", {{"adPosition", position}, {"fail_status", _adManager ? "no_ad" : "no_data"}});
  Answer(&RewardedAdCallback::onNoAd);
}

void AdManager::ShowNetworkVideo(const std::string& position) {
  TrackVideo("success", position);
  SilenceMusic();
  _adManager->ShowRewarded();
}

void AdManager::ShowHouseAd(const std::string& position) {
  Track("showRewarded_compose_success", {{"position", position}, {"type", "internal"}});
  const std::function<void(bool)> onResult = [this](bool watched) {
    Answer(watched ? &RewardedAdCallback::onNext : &RewardedAdCallback::onCancel);
  };
  UIPanelManager::Instance()->PushTopLevel(UIPanelName::InternalAD,
                                           Args{AdType::Rewarded, onResult, kHouseAdTime, position});
  // A page with nothing to show has answered already.
  if (_rewardedAdCallback) SilenceMusic();
}

void AdManager::OnShow(AdType type) {
  if (type == AdType::Rewarded) _isRewardedState = false;
}

void AdManager::OnRewarded(AdType type) {
  if (type == AdType::Rewarded) _isRewardedState = true;
}

void AdManager::OnClosed(AdType type) {
  if (type != AdType::Rewarded) return;
  // The exchange reads the flag and clears it, so one reward cannot pay for the next video. A
  // rewarded report followed by a close ends in onNext; a close alone ends in onCancel.
  if (std::exchange(_isRewardedState, false)) {
    if (_rewardedAdCallback) TrackVideo("complete", _rewardedAdCallback->adPosition);
    Answer(&RewardedAdCallback::onNext);
  } else {
    Track("showRewarded_fail", {{"fail_status", "close"}});
    Answer(&RewardedAdCallback::onCancel);
  }
}

void AdManager::OnShowError(AdType type) {
  if (type == AdType::Rewarded) Answer(&RewardedAdCallback::onNoAd);
}

void AdManager::Answer(Action RewardedAdCallback::*ending) {
  // Forgotten first, so that the caller may make its next request from inside its answer.
  const auto request = std::exchange(_rewardedAdCallback, std::nullopt);
  // A report may come with nothing pending, such as a close after a show error has already been
  // answered.
  if (!request) return;
  app().Guard((*request).*ending);
  // If the ending has left a new request pending, the music stays off and the flag stays set, so a
  // later answer does the switching back, once.
  if (!_rewardedAdCallback && std::exchange(_musicSilenced, false)) AudioManager::Instance()->ToggleMusic();
}

void AdManager::SilenceMusic() {
  // ToggleMusic flips the state, so music that is already off must be left alone. The flag records
  // that one flip back is owed.
  if (!AudioManager::Instance()->music) return;
  _musicSilenced = true;
  AudioManager::Instance()->ToggleMusic();
}
