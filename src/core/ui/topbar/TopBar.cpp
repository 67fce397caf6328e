/*
 * The counters and buttons of the top bar. A counter gives Follow its label, the current value and
 * the change signal, so that the number keeps up with the player or the case. The add buttons for
 * diamonds and lightning and the settings button report their click and then act.
 */
#include "core/ui/topbar/TopBar.h"

#include "cases/progress/CaseManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/player/PlayerManager.h"
#include "core/ui/UIPanelHelper.h"

REGISTER_TYPE(TopDiamond);
REGISTER_TYPE(TopLight);
REGISTER_TYPE(TopLightning);
REGISTER_TYPE(TopStar);
REGISTER_TYPE(TopSettings);

void TopDiamond::OnCreate() {
  constexpr int kGrant = 20;
  // Adds 20 diamonds straight away, without opening a panel.
  OnReportedClick(this, *btAdd, "点击顶部的砖石", [] { PlayerManager::Instance()->AddDiamond(kGrant); });
}

void TopDiamond::OnShow() {
  PlayerManager& player = *PlayerManager::Instance();
  Follow(whileShown(), *tvDiamond, player.diamond, player.onDiamondValueChanged);
}

void TopLight::OnShow() {
  PlayerManager& player = *PlayerManager::Instance();
  Follow(whileShown(), *tvLight, player.light, player.onLightValueChanged);
}

// LightningUnfoldMoveAnim finds this counter by its tag and lifts it into the dialog while a
// reward flies.
void TopLightning::OnCreate() {
  OnReportedClick(this, *btAdd, "点击顶部的体力", [] { UIPanelHelper::Instance()->PushAddLightning(); });
}

void TopLightning::OnShow() {
  PlayerManager& player = *PlayerManager::Instance();
  Follow(whileShown(), *tvLightning, player.lightning, player.onLightningValueChanged);
}

// Not before it starts: the hub creates the case's managers after its template has been built.
void TopStar::OnStart() {
  CaseManager& wallet = *CaseManager::Instance();
  // Tied to the object and not to its being shown, unlike the other counters, whose OnShow
  // connects them.
  Follow(this, *tvStar, wallet.starConsumable, wallet.onStarConsumableValueChanged);
}

// Only reports the click; no stars are added.
void TopStar::ClickAdd() { BuriedPointHelper::Instance()->AllButtonClick("点击顶部的星星"); }

void TopSettings::OnCreate() {
  OnReportedClick(this, *btSettings, "点击顶部的设置", [] { UIPanelHelper::Instance()->PushSettings(); });
}
