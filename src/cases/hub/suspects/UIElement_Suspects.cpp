/*
 * Runs the page on which suspects are questioned and arrested, showing either their cards or their
 * dossiers, not both. Init connects both views to the same handlers before it fills them from
 * CaseClueManager. A paid chat or arrest goes to PayStars together with the call into
 * CaseClueManager that records it. UpdateData reads the progress again, passes it to the lists,
 * starts the tutorial if it is due and goes back to the cards.
 */
#include "cases/hub/suspects/UIElement_Suspects.h"

#include "cases/content/DialogueConfig.h"
#include "cases/hub/CardActions.h"
#include "cases/hub/suspects/PrisonerTutorial.h"
#include "cases/progress/CaseClueManager.h"
#include "core/PrefsKeys.h"
#include "core/ResManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/audio/FeedbackHelper.h"
#include "core/ui/UIPanelHelper.h"
#include "platform/Engine.h"

REGISTER_TYPE(UIElement_Suspects);

namespace {

constexpr float kTutorialSeconds = 2;

void ReportClick(const std::string& position) { BuriedPointHelper::Instance()->AllButtonClick(position); }

}  // namespace

void UIElement_Suspects::Init() {
  CaseClueManager& clues = *CaseClueManager::Instance();
  uiElementSuspectsClueDetailsList->Init();
  uiElementPrisonerClueList->SetData(clues.GetOwnedPrisonerClueList());

  ListenTo(*uiElementSuspectsClueList);
  ListenTo(*uiElementSuspectsClueDetailsList);
  uiElementSuspectsClueList->OnClickDetails.Connect(this,
                                                    [this](const auto& id) { ClickSuspectsDetails(id); });
  uiElementSuspectsClueDetailsList->OnClose.Connect(this, [this] { ClickCloseSuspectsDetails(); });

  const auto suspects = clues.GetOwnedSuspectsClueList();
  uiElementSuspectsClueList->SetData(suspects);
  uiElementSuspectsClueDetailsList->SetData(suspects);
  ShowDossiers(false);
}

// Cards and dossiers raise the same three requests, so a request is handled alike whichever view
// it came from.
void UIElement_Suspects::ListenTo(SuspectRequests& list) {
  list.OnClickChat.Connect(this, [this](Node& button, auto clue) { ClickChat(button, clue); });
  list.OnClickReplay.Connect(this, [this](auto clue) { ClickReplay(clue); });
  list.OnClickArrest.Connect(this, [this](Node& button, auto clue) { ClickArrest(button, clue); });
}

void UIElement_Suspects::UpdateData() {
  CaseClueManager& clues = *CaseClueManager::Instance();
  const auto suspects = clues.GetOwnedSuspectsClueList();
  uiElementPrisonerClueList->UpdateData(clues.GetOwnedPrisonerClueList());
  uiElementSuspectsClueList->UpdateData(suspects);
  uiElementSuspectsClueDetailsList->UpdateData(suspects);
  // Left alone while a tutorial exists. Were the flag recomputed to false then,
  // SuspectsTutorialComplete would return early, and neither the exit animation nor `navigAtion`
  // would run.
  if (!_suspectsTutorial) {
    isSuspectsTutorial = app().store().GetInt(PrefsKeys::HomeSuspectsTutorial, 0) == 0 && !suspects.empty();
  }
  // Has to follow the list updates above, because the tutorial is placed on the first card.
  GeneratorSuspectsTutorial();
  ClickCloseSuspectsDetails();
}

void UIElement_Suspects::ClickChat(Node& btTransform, Ref<SuspectsClue> suspectsClue) {
  ReportClick("嫌疑人点击交谈");
  CardActions::ReportStep(*suspectsClue, BuriedPointHelper::kQuestionSuspect);
  CardActions::PayStars(this, btTransform, suspectsClue->chatConsumerStar,
                        [suspectsClue] { CaseClueManager::Instance()->ChatSuspectsClue(suspectsClue); });
}

void UIElement_Suspects::ClickReplay(Ref<SuspectsClue> suspectsClue) {
  ReportClick("嫌疑人点击重播");
  CardActions::ReportStep(*suspectsClue, BuriedPointHelper::kQuestionSuspect);
  CardActions::Replay(this, suspectsClue->chatDialogue);
}

void UIElement_Suspects::ClickArrest(Node& btTransform, Ref<SuspectsClue> suspectsClue) {
  ReportClick("嫌疑人点击逮捕");
  CardActions::ReportStep(*suspectsClue, BuriedPointHelper::kArrestSuspect);
  CardActions::PayStars(this, btTransform, suspectsClue->arrestConsumerStar, [this, suspectsClue] {
    CaseClueManager::Instance()->ArrestSuspects(suspectsClue);
    // The right suspect needs nothing more here, as ArrestSuspects goes on to the arrest dialogue.
    // A wrong arrest has been recorded too, but the page is not redrawn until the failure panel
    // pops.
    if (suspectsClue->isPrisoner) return;
    FeedbackHelper::ArrestFailure(suspectsClue->gender);
    UIPanelHelper::Instance()->PushArrestFailed()->onPop.Connect(this, [this](const Args&) { UpdateData(); });
  });
}

void UIElement_Suspects::ClickSuspectsDetails(const std::string& id) {
  ReportClick("嫌疑人点击详情");
  ShowDossiers(true);
  // At once, so that no frame shows the dossier that was open last.
  uiElementSuspectsClueDetailsList->ScrollToId(id);
}

void UIElement_Suspects::ClickCloseSuspectsDetails() {
  ReportClick("嫌疑人详情点击关闭");
  ShowDossiers(false);
}

void UIElement_Suspects::ShowDossiers(bool show) {
  uiElementSuspectsClueList->node().SetActive(!show);
  uiElementSuspectsClueDetailsList->node().SetActive(show);
}

void UIElement_Suspects::GeneratorSuspectsTutorial() {
  if (!isSuspectsTutorial || _suspectsTutorial) return;
  _suspectsTutorial = &ResManager::Instantiate<PrisonerTutorial>(
      "UIPanel/Panel/Element/CaseHome/Suspects/SuspectsTutorial", *tutorialContent);
  // `front` needs at least one card, which holds because UpdateData sets `isSuspectsTutorial` only
  // for a non-empty list and fills the cards first.
  UIElement_SuspectsClueItem& card = *uiElementSuspectsClueList->suspectsClueItemList.front();
  card.btPerson->onClick.Connect(this, [this] { SuspectsTutorialComplete(); });
  _suspectsTutorial->UpdatePosition(card.node());
  // The tutorial ends at a tap on the portrait, at this timer or when the page hides, whichever
  // comes first. The later ones find the flag cleared and do nothing.
  After(this, kTutorialSeconds, [this] { SuspectsTutorialComplete(); });
  CardActions::RecordTutorial(PrefsKeys::HomeSuspectsTutorial, card.Clue->caseName, "5");
}

void UIElement_Suspects::SuspectsTutorialComplete() {
  if (!isSuspectsTutorial || !_suspectsTutorial) return;
  // Cleared before `navigAtion` runs, so that a call that leads back here cannot end the tutorial
  // twice.
  isSuspectsTutorial = false;
  _suspectsTutorial->PlayExitAnim();
  Invoke(navigAtion);
}
