/*
 * Two dialogs share this code to give lightning for a rewarded video. Their Init methods call Open
 * with their own report texts and then connect their own exit button. An earned video leads to
 * GrantReward, whose flying icons pay out the lightning. From OnShow on, the player's lightning
 * value decides whether the countdown is on view.
 */
#include "core/ui/dialogs/LightningDialog.h"

#include <algorithm>

#include "core/GlobalConstant.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/player/LightningManager.h"
#include "core/player/PlayerManager.h"
#include "core/ui/widgets/Extensions.h"
#include "services/ads/AdManager.h"

REGISTER_TYPE(UIPanel_AddLightning);
REGISTER_TYPE(UIPanel_LightningNotEnough);

void LightningDialog::Open(std::string getPosition, std::string videoPosition) {
  Enter();
  tvLightning->SetText(fmt::format("+{}", GlobalConstant::AdRewardedLightning));
  tvAutoAddLightningTip->SetText(TranslationWith("ui/lightning_not_enough/auto_add_lightning_tip",
                                                 "{minutes}", GlobalConstant::LightningTimeUnit / 60));
  // The video position is captured by copy, since the click comes long after Open has returned.
  OnReportedClick(this, *btGet, std::move(getPosition), [this, videoPosition] {
    AdManager::Instance()->ShowRewarded(this, "体力", videoPosition, [this](bool earned) {
      // A video that was not earned changes nothing.
      if (earned) GrantReward();
    });
  });
  // Sets the first state from the current value, without waiting for a change signal.
  ShowRefill(PlayerManager::Instance()->lightning);
}

void LightningDialog::OnShow() {
  PlayerManager::Instance()->onLightningValueChanged.Connect(
      whileShown(), [this](int lightning) { ShowRefill(lightning); });
  LightningManager::Instance()->onLightningUnitTimeChange.Connect(whileShown(), [this](float seconds) {
    // Fractions are cut off, so 59.9 shows as 59 seconds, and a negative rest shows as zero.
    tvTime->SetText(MinutesAndSeconds(std::max(0, static_cast<int>(seconds))));
  });
}

void LightningDialog::ShowRefill(int lightning) {
  const bool refilling = lightning < GlobalConstant::MaxLightning;
  tvTime->node().SetActive(refilling);
  tvAutoAddLightningTip->node().SetActive(refilling);
}

void LightningDialog::GrantReward() {
  ivBtGetDisable->node().SetActive(true);
  lightningUnfoldMoveAnim->Play([this] { ivBtGetDisable->node().SetActive(false); });
  // The video may answer after OnPop, whose own Complete then found nothing to end. Finishing at
  // once still pays the reward and gives back the counter and the touches.
  if (_popped) lightningUnfoldMoveAnim->Complete();
}

// A reward still in the air would take the top bar's counter, and every touch, with the dialog.
void LightningDialog::OnPop() {
  DialogPanel::OnPop();
  _popped = true;
  lightningUnfoldMoveAnim->Complete();
}

void UIPanel_AddLightning::Init() {
  Open("增加体力页面点击获取", "增加体力弹框加体力");
  OnReportedClick(this, *btExit, "增加体力页面点击退出", [this] { Leave(); });
}

void UIPanel_LightningNotEnough::Init() {
  constexpr const char* kExit = "体力不足页面点击退出";
  Open("体力不足页面点击获取", "体力不足弹框加体力");
  // Leave runs from the interstitial's callback, so the dialog stays open until then.
  OnReportedClick(this, *btExit, kExit,
                  [this] { AdManager::Instance()->ShowInterstitial("弹框", kExit, [this] { Leave(); }); });
}
