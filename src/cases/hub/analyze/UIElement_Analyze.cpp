/*
 * Feeds the owned analysable clues to the page's list and decides whether the tutorial is still
 * due. The "StartAnalyzeClue" event then shows that tutorial on the card of the clue it carries.
 */
#include "cases/hub/analyze/UIElement_Analyze.h"

#include <algorithm>

#include "cases/hub/CardActions.h"
#include "cases/hub/analyze/AnalyzableTutorial.h"
#include "cases/progress/CaseClueManager.h"
#include "core/EventManager.h"
#include "core/PrefsKeys.h"
#include "core/ResManager.h"
#include "platform/Engine.h"

REGISTER_TYPE(UIElement_Analyze);

void UIElement_Analyze::Init() {
  GetData();
  EventManager::Instance()->AddListener("StartAnalyzeClue", this,
                                        [this](const std::string&, const Args& args) { ShowTutorial(args); });
}

void UIElement_Analyze::GetData() {
  uiElementAnalyzableClueList->SetData(CaseClueManager::Instance()->GetOwnedAnalyzableClueList());
  // Has to follow the list's update, because the check looks at the cards that the list now holds.
  CheckTutorial();
}

void UIElement_Analyze::UpdateData() {
  uiElementAnalyzableClueList->UpdateData(CaseClueManager::Instance()->GetOwnedAnalyzableClueList());
  CheckTutorial();
}

void UIElement_Analyze::CheckTutorial() {
  // Due while the stored flag is 0 and there is at least one card to point at.
  _isAnalyzableTutorial = app().store().GetInt(PrefsKeys::HomeAnalyzableTutorial, 0) == 0 &&
                          !uiElementAnalyzableClueList->analyzableClueItems.empty();
}

void UIElement_Analyze::ShowTutorial(const Args& args) {
  if (!_isAnalyzableTutorial || args.empty()) return;
  const Ref<AnalyzableClue> clue = args[0].As<AnalyzableClue>();
  const auto& cards = uiElementAnalyzableClueList->analyzableClueItems;
  // Compares clue references, so the event must carry the very object that a card holds.
  const auto card = std::ranges::find(cards, clue, [](const auto& item) { return item->Clue; });
  if (card == cards.end()) return;

  ResManager::Instantiate<AnalyzableTutorial>("UIPanel/Panel/Element/CaseHome/Analyze/AnalyzableTutorial",
                                              *tutorialContent)
      .Explain(*card);
  // Cleared at once, so a second start event does not open another tutorial.
  _isAnalyzableTutorial = false;
  CardActions::RecordTutorial(PrefsKeys::HomeAnalyzableTutorial, clue->caseName, "6");
}
