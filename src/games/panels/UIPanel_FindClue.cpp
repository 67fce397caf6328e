/*
 * Shows the clue that a mini game has earned, with its title and the time used as minutes and
 * seconds. The continue button hands over to the cover, whose callback pops the mini game and then
 * opens the cover again unless a dialogue is on top.
 */
#include "games/panels/UIPanel_FindClue.h"

#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "core/ui/widgets/Extensions.h"

REGISTER_TYPE(UIPanel_FindClue);

void UIPanel_FindClue::SetArguments(const Args& arguments) {
  DialogPanel::SetArguments(arguments);
  clueConfig = arguments.at(0).As<ClueConfig>();
  time = arguments.at(1).Get<int>();
  title = arguments.at(2).Get<std::string>();
}

void UIPanel_FindClue::Init() {
  Enter();
  ivClue->SetSprite(clueConfig->GetTranslationImage());
  tvName->SetText(title);
  tvTime->SetText(MinutesAndSeconds(time));
  OnReportedClick(this, *btContinue, "找到线索页面点击继续", [this] { ClickContinue(); });
}

void UIPanel_FindClue::ClickContinue() {
  PanelSwitcher::Instance()->SwitchIn(this, [] {
    // The pop comes first, because the check below looks at the panel it leaves on top.
    UIPanelHelper::Instance()->PopMiniGame(true);
    // A dialogue that the clue readied opens the cover itself.
    if (!UIPanelManager::Instance()->IsTop(UIPanelName::Dialogue)) PanelSwitcher::Instance()->SwitchOut();
  });
}
