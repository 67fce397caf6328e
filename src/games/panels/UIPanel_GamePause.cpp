/*
 * Wires the two ways out of a pause: continuing leaves the dialog, exiting gives up the game.
 */
#include "games/panels/UIPanel_GamePause.h"

#include "core/analytics/BuriedPointHelper.h"

REGISTER_TYPE(UIPanel_GamePause);

void UIPanel_GamePause::Init() {
  Enter();
  OnReportedClick(this, *btContinue, "游戏暂停页面点击继续", [this] { Leave(); });
  OnReportedClick(this, *btExit, "游戏暂停页面点击退出", [this] { GiveUp(); });
}
