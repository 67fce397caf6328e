/*
 * Derives the card's step from the clue and shows that step's button, picture and name. Unlocking
 * pays stars, checking pays lightning and opens the mini game, and looking replays the dialogue of
 * the clue that the game yields. Every change of state is drawn by UpdateElement, which also
 * notices a finished check.
 */
#include "cases/hub/identify/UIElement_IdentifiableClueItem.h"

#include "cases/content/DialogueConfig.h"
#include "cases/hub/CardActions.h"
#include "cases/progress/CaseClueManager.h"
#include "cases/progress/CaseManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "platform/Engine.h"

REGISTER_TYPE(UIElement_IdentifiableClueItem);

void UIElement_IdentifiableClueItem::Init(Ref<IdentifiableClue> clue) {
  Clue = std::move(clue);
  tvUnlockStar->SetText(std::to_string(Clue->unlockConsumerStar));
  tvCheckLightning->SetText(std::to_string(Clue->checkConsumerLightning));
  OnReportedClick(this, *btUnlock, "可鉴定的线索点击解锁", [this] { ClickUnlock(); });
  OnReportedClick(this, *btCheck, "可鉴定的线索点击检查", [this] { ClickCheck(); });
  OnReportedClick(this, *btLook, "可鉴定的线索点击查看结果", [this] { ClickLook(); });
  btAuto = btUnlock;
  UpdateElement();
}

void UIElement_IdentifiableClueItem::UpdateElement() {
  if (!Clue) return;
  // Being locked wins over being checked: a locked clue offers unlock, an unlocked one check, and
  // one both unlocked and checked look.
  const Ref<Button> step = !Clue->IsUnlock() ? btUnlock : Clue->IsChecked() ? btLook : btCheck;
  // Compares with the previous step, so it must run before btAuto is overwritten. A card built for
  // a clue already checked also gets here, but no start was reported and nothing is sent.
  if (step == btLook && btAuto != btLook) PointIdentifiable("end");
  btAuto = step;

  // Once checked, the card takes the picture and name of the mini game's clue instead of its own.
  const ClueConfig& pictured = step == btLook ? *Clue->miniGameConfig->clueConfig : *Clue;
  image->SetSprite(pictured.GetTranslationImage());
  tvName->SetKey(pictured.clueName);
  unlockContent->SetActive(step == btUnlock);
  checkContent->SetActive(step == btCheck);
  lookContent->SetActive(step == btLook);
}

void UIElement_IdentifiableClueItem::ClickUnlock() {
  CardActions::PayStars(this, btUnlock->node(), Clue->unlockConsumerStar, [this] {
    CaseClueManager::Instance()->UnlockClue(Clue);
    // After a dialogue the hub refreshes the page.
    if (!Clue->unlockDialogue) UpdateElement();
  });
}

void UIElement_IdentifiableClueItem::ClickCheck() {
  CardActions::ReportStep(*Clue, BuriedPointHelper::kCheckClue);
  PointIdentifiable("start");
  const Action paid = Owned(this, [this] {
    PanelSwitcher::Instance()->SwitchIn(this, [this] {
      UIPanelHelper::Instance()->PushGame(Clue->miniGameConfig, false);
      // Paying faded the button, which is needed again when the game is lost.
      btCheck->node().GetOrAddComponent<CanvasGroup>().SetAlpha(1);
    });
  });
  // The game is pushed from the callback, after the payment and behind the panel switch.
  CaseManager::Instance()->PlayUseLightningAnim(btCheck->node(), Clue->checkConsumerLightning, true, paid);
}

void UIElement_IdentifiableClueItem::ClickLook() {
  CardActions::ReportLook(*Clue);
  CardActions::Replay(this, Clue->miniGameConfig->clueConfig->collectionDialogueConfig);
}

void UIElement_IdentifiableClueItem::PointIdentifiable(std::string_view se) {
  // An end without a reported start is dropped, which keeps the two reports in pairs.
  if (se == "end" && !_pointIdentifiable) return;
  CardActions::ReportWork("pass_identification", *Clue, se);
  _pointIdentifiable = se == "start";
}
