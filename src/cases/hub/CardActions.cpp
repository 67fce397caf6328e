/*
 * Hands payment and replay on to the managers, with callbacks tied to an owner, and turns a clue
 * into the numbers and strings that analytics take.
 */
#include "cases/hub/CardActions.h"

#include "cases/progress/CaseDialogueManager.h"
#include "cases/progress/CaseManager.h"
#include "core/PrefsUtil.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "platform/Engine.h"

namespace CardActions {
namespace {

// A clue whose type casts to 2 and whose index is 5 gives "2_5".
std::string KindAndIndex(const ClueConfig& clue) {
  return fmt::format("{}_{}", static_cast<int>(clue.GetClueType()), clue.clueIndex);
}

}  // namespace

void PayStars(Owner owner, Node& button, int stars, Action paid) {
  CaseManager::Instance()->PlayUseStarAnim(button, stars, true, Owned(std::move(owner), std::move(paid)));
}

// `closed` waits for the pop of the panel that plays the dialogue, not for the start of the
// replay. The lambdas hold their own copies of `owner` and `dialogue`, since they can run after
// this function has returned.
void Replay(Owner owner, Ref<DialogueConfig> dialogue, Action closed) {
  PanelSwitcher::Instance()->SwitchIn(owner, [owner, dialogue, closed = std::move(closed)] {
    const PanelResult result = CaseDialogueManager::Instance()->PlayDialogue(dialogue, true);
    result->onPop.Connect(owner, [closed](const Args&) { Invoke(closed); });
  });
}

void ReportStep(const ClueConfig& clue, int type) {
  BuriedPointHelper::Instance()->CaseSteps(CaseNumber(clue.caseName), type, clue.clueIndex);
}

void ReportLook(const ClueConfig& clue) {
  BuriedPointHelper::Instance()->CaseSteps(CaseNumber(clue.caseName), BuriedPointHelper::kViewClue,
                                           KindAndIndex(clue));
}

void ReportWork(const std::string& event, const ClueConfig& clue, std::string_view moment) {
  const std::string data = fmt::format("{}_{}_{}", EnumName(clue.caseName), KindAndIndex(clue), moment);
  BuriedPointHelper::Instance()->TrackEvent(event, {{"data", data}});
}

// The stored 1 is what ends a tutorial for good: `UIPanel_CaseHome::CheckTutorial` takes 0 as not
// shown yet.
void RecordTutorial(std::string_view key, CaseName caseName, const std::string& step) {
  PrefsUtil::SetInt(key, 1);
  BuriedPointHelper::Instance()->CaseSteps(CaseNumber(caseName), BuriedPointHelper::kTutorial, step);
  BuriedPointHelper::Instance()->TrackEvent("show_tutorial_dialog", {{"step", step}});
}

}  // namespace CardActions
