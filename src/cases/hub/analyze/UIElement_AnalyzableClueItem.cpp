/*
 * Shows a clue under analysis as a card with one visible button, chosen by the clue's state:
 * start, accelerate, finish or look. `OnUpdate` polls that state, so a change made elsewhere
 * redraws the card without a signal. Clicks pass through `CaseClueManager`, after an ad for
 * acceleration and after payment for finishing. `btAuto` holds the visible button, which is also
 * the one `TaskUsher` presses for the player.
 */
#include "cases/hub/analyze/UIElement_AnalyzableClueItem.h"

#include "cases/content/DialogueConfig.h"
#include "cases/hub/CardActions.h"
#include "cases/hub/analyze/PressArea.h"
#include "cases/progress/CaseClueManager.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/widgets/Extensions.h"
#include "platform/Engine.h"
#include "platform/ui/Input.h"
#include "services/ads/AdManager.h"

REGISTER_TYPE(UIElement_AnalyzableClueItem);

namespace {

using State = AnalyzableClue::State;
using std::chrono::milliseconds;

/// What a clock face shows of a span: whole days drop out.
struct ClockFace {
  // The remainder after whole days is split up: 26 hours, 3 minutes and 4 seconds become 2, 3 and
  // 4.
  explicit ClockFace(milliseconds span) {
    const std::chrono::hh_mm_ss time(span % std::chrono::days(1));
    hours = static_cast<int>(time.hours().count());
    minutes = static_cast<int>(time.minutes().count());
    seconds = static_cast<int>(time.seconds().count());
  }

  int hours, minutes, seconds;
};

}  // namespace

void UIElement_AnalyzableClueItem::Init(Ref<AnalyzableClue> clue) {
  Clue = std::move(clue);
  tvName->SetKey(Clue->clueName);
  tvFinishStar->SetText(std::to_string(Clue->finishConsumerStar));
  OnReportedClick(this, *btStart, "可分析的线索点击开始分析", [this] { ClickStart(); });
  OnReportedClick(this, *btAccelerate, "可分析的线索点击加速", [this] { ClickAccelerate(); });
  OnReportedClick(this, *btFinish, "可分析的线索点击完成", [this] { ClickFinish(); });
  OnReportedClick(this, *btLook, "可分析的线索点击查看结果", [this] { ClickLook(); });
  timeContent->GetOrAddComponent<PressArea>().onDown.Connect(this, [this] { DownTimeContent(); });
  UpdateElement();
}

void UIElement_AnalyzableClueItem::UpdateElement() {
  _currentState = Clue->GetState();
  // A state that is not named here falls through to the start button. `btAuto` is one of the four
  // buttons, so the loop below leaves exactly one active.
  btAuto = _currentState == State::UnLock      ? btLook
           : _currentState == State::Completed ? btFinish
           : _currentState == State::Analyzing ? btAccelerate
                                               : btStart;
  for (const auto& button : {btStart, btAccelerate, btFinish, btLook})
    button->node().SetActive(button == btAuto);
  ivClue->SetSprite(Clue->GetTranslationImage());

  const bool analyzing = _currentState == State::Analyzing;
  const int multiple = Clue->AccelerateMultiple();
  timeContent->SetActive(analyzing);
  tvAccelerating->node().SetActive(analyzing && multiple > 1);
  if (!analyzing) return;
  // The two labels differ: at a multiple of 2, `tvMultiple` shows 4 while `tvAccelerating` shows
  // 2. At 1 the second label is hidden.
  tvMultiple->SetText(std::to_string(multiple * 2));
  tvAccelerating->SetText(TranslationWith("ui/case_home/analyze/accelerating", "{multiple}", multiple));
  ShowTime();
}

void UIElement_AnalyzableClueItem::OnUpdate(float) {
  // Frames can come before `Init` has set the clue.
  if (!Clue) return;
  if (Clue->GetState() != _currentState) UpdateElement();
  // The tip lasts only while a finger is held down and there is analysis time to tell.
  if (!app().input().held() || !GetAnalysisTime()) tipContent->SetActive(false);
  if (_currentState == State::Analyzing) ShowTime();
}

void UIElement_AnalyzableClueItem::ShowTime() {
  // Without an analysis time the clock reads 00:00:00.
  const milliseconds left = GetAnalysisTime().value_or(milliseconds(0));
  const ClockFace face(left);
  tvTime->SetText(fmt::format("{:02}:{:02}:{:02}", face.hours, face.minutes, face.seconds));
  if (tipContent->active())
    tvTip->SetText(TranslationWith("ui/case_home/analyze/tip", "{timeFormat}", GetTimeSpanFormat(left)));
}

// Only opens the tip. Its text is filled by the next `ShowTime`, and `OnUpdate` closes it again.
void UIElement_AnalyzableClueItem::DownTimeContent() { tipContent->SetActive(true); }

// Hours and minutes are each left out at zero, but seconds always stay: 1:00:05 gives the hour
// part and the seconds part, and an empty span gives 0 seconds.
std::string UIElement_AnalyzableClueItem::GetTimeSpanFormat(milliseconds span) {
  const ClockFace face(span);
  std::string text;
  if (face.hours > 0) text += std::to_string(face.hours) + Translation("time/format/hour");
  if (face.minutes > 0) text += std::to_string(face.minutes) + Translation("time/format/minutes");
  return text + std::to_string(face.seconds) + Translation("time/format/seconds");
}

void UIElement_AnalyzableClueItem::ClickStart() {
  ReportAnalysis("start");
  CaseClueManager::Instance()->StartAnalyzeClue(Clue);
}

void UIElement_AnalyzableClueItem::ClickAccelerate() {
  AdManager::Instance()->ShowRewarded(this, "分析", "分析加速", [this](bool rewarded) {
    if (!rewarded) return;
    CaseClueManager::Instance()->AnalyzeClueAccelerate(Clue);
    // Needed because acceleration can change the multiple while the state stays `Analyzing`, which
    // the polling in `OnUpdate` would not notice.
    UpdateElement();
  });
}

void UIElement_AnalyzableClueItem::ClickFinish() {
  ReportAnalysis("end");
  // The clue is unlocked only in the callback that follows payment, so a player short of stars
  // keeps the finish button.
  CardActions::PayStars(this, btFinish->node(), Clue->finishConsumerStar,
                        [this] { CaseClueManager::Instance()->UnlockClue(Clue); });
}

void UIElement_AnalyzableClueItem::ClickLook() {
  CardActions::ReportLook(*Clue);
  CardActions::Replay(this, Clue->resultDialogueConfig, [this] { UpdateElement(); });
}

void UIElement_AnalyzableClueItem::ReportAnalysis(std::string_view moment) const {
  CardActions::ReportWork("pass_clue_analysis", *Clue, moment);
}
