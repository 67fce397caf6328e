/*
 * Tells the player that time has run out and offers more for a rewarded video. Exiting gives up
 * the game, while a watched video plays the dialog's animation backwards and then passes the extra
 * time on.
 */
#include "games/panels/UIPanel_TimeUp.h"

#include "core/GlobalConstant.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/widgets/Extensions.h"
#include "services/ads/AdManager.h"

REGISTER_TYPE(UIPanel_TimeUp);

void UIPanel_TimeUp::SetArguments(const Args& arguments) {
  GameDialog::SetArguments(arguments);
  targetNum = arguments.at(0).Get<int>();
}

void UIPanel_TimeUp::Init() {
  Enter();
  tvAdOvertime->SetText(TranslationWith("ui/time_up/ad_overtime", "{time}", GlobalConstant::AdOverTime));
  tvTargetRemaining->SetText(TranslationWith("ui/time_up/target_remaining", "{number}", targetNum));
  // Exactly one layout shows: 3 targets left pick content1, while 0 and -1 both pick content2.
  content1->SetActive(targetNum > 0);
  content2->SetActive(targetNum <= 0);
  OnReportedClick(this, *btAddTime, "时间到页面点击增加时间", [this] { ClickAddTime(); });
  OnReportedClick(this, *btExit, "时间到页面点击退出", [this] { GiveUp(); });
}

void UIPanel_TimeUp::ClickAddTime() {
  AdManager::Instance()->ShowRewarded(this, "时间", "时间到弹框加时间", [this](bool rewarded) {
    // Without the reward the dialog stays open, with both choices still there.
    if (!rewarded) return;
    dialogTranslateAnim().PlayBackwards(
        [] { UIPanelHelper::Instance()->PopTimeUp(GlobalConstant::AdOverTime); });
  });
}
