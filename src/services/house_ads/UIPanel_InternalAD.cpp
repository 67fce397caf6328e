/*
 * Fills a page with one promoted app, opens its store page on request, and tells the opener how
 * the page ended. `SetArguments` stores the opener's callback in a shared holder and starts the
 * countdown and the impression report, while `Init` draws the app and wires the buttons. `Answer`
 * reads what `SetArguments` stored, so the arguments must be in place before the page closes or
 * finds nothing to show.
 */
#include "services/house_ads/UIPanel_InternalAD.h"

#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/UIPanelManager.h"
#include "services/house_ads/InternalAdManager.h"
#include "services/house_ads/kit/InternalAdManager.h"
#include "tools/DelayGame.h"

REGISTER_TYPE(UIPanel_InternalAD);

namespace {

constexpr float kAnswerDelay = 0.9f;
constexpr float kStoreDelay = 0.6f;
constexpr const char* kPageEvent = "showInternal_ad_page";

std::string TextOf(const Arg& argument) {
  return argument.Is<int>() ? std::to_string(argument.Get<int>()) : argument.Get<std::string>();
}

}  // namespace

void UIPanel_InternalAD::SetArguments(const Args& arguments) {
  auto& pending = UIPanel_InternalAD_CallBack::Inst();
  _adType = arguments.at(0).Get<AdType>();
  if (_adType == AdType::Rewarded) {
    pending.rewardCall = arguments.at(1).Get<std::function<void(bool)>>();
    close->node().SetActive(false);
    finishReward = false;
    Run(this, CountDown());
  } else if (_adType == AdType::Interstitial) {
    pending.interstitialCall = arguments.at(1).Get<Action>();
    countDown->node().parent()->SetActive(false);
  }
  time = TextOf(arguments.at(2));
  position = TextOf(arguments.at(3));
  isTest = position == "测试界面";
  Run(this, ReportImpression());
}

void UIPanel_InternalAD::Init() {
  _pick = Sablecrest::InternalAdManager::Inst().GetRandomDetail({});
  // With nothing to show, the opener is still answered, and without the usual delay; a rewarded
  // page then reports false, as its countdown hasn't ended.
  if (!_pick) {
    node().SetActive(false);
    UIPanelManager::Instance()->Close(*this);
    return Answer()();
  }

  _icon = _pick->GetImage();
  image->SetSprite(_icon.get());
  name->SetText(_pick->name);
  desc->SetText(_pick->desc);
  iconUrl = _pick->iconUrl;
  packageName = _pick->packageName;
  close->onClick.Connect(this, [this] { Close(); });
  goToBtn->onClick.Connect(this, [this] { GoToStore(); });
}

// The label is first written after one second: a count of 3 reads 2S, 1S, 0S. The close button,
// hidden by `SetArguments`, comes back only once `finishReward` is set, so closing a rewarded page
// reports true.
Routine UIPanel_InternalAD::CountDown() {
  while (countDownNum > 0) {
    co_await Seconds(1);
    countDown->SetText(fmt::format("{}S", --countDownNum));
  }
  co_await NextFrame();
  finishReward = true;
  close->node().SetActive(true);
  countDown->node().parent()->SetActive(false);
}

Routine UIPanel_InternalAD::ReportImpression() {
  if (isTest) co_return;
  // `Init` fills `packageName`; without the wait the event could be sent with an empty one.
  co_await Until([this] { return !packageName.empty(); });
  BuriedPointHelper::Instance()->TrackEvent(kPageEvent, {{"time", time}, {"packageName", packageName}});
}

void UIPanel_InternalAD::Close() {
  // The page still takes touches while it fades.
  close->onClick.Disconnect(this);
  // `Answer` runs now and only the action it returns is delayed. That action holds copies of the
  // callback and the reward state, so it needs nothing from the page later.
  Sablecrest::DelayGame::Add(&app(), Answer(), kAnswerDelay);
  UIPanelManager::Instance()->Close(*this);
}

void UIPanel_InternalAD::GoToStore() {
  // Holds its own share of the pick, which keeps the app's record alive through the delay even if
  // the page has gone.
  const Action open = [pick = _pick] {
    Sablecrest::InternalAd::InternalAdManager::Instance().ClickAdDetail(*pick);
  };
  Sablecrest::DelayGame::Add(&app(), open, kStoreDelay);
  BuriedPointHelper::Instance()->TrackEvent(
      kPageEvent, {{"time", time}, {"position_click", packageName + "_" + position}});
}

Action UIPanel_InternalAD::Answer() const {
  const auto& pending = UIPanel_InternalAD_CallBack::Inst();
  if (_adType == AdType::Interstitial) return [call = pending.interstitialCall] { Invoke(call); };
  return [call = pending.rewardCall, watched = finishReward] { Invoke(call, watched); };
}
