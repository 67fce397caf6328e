/*
 * Runs the guide page: a progress bar and a task list or, for a solved case, the closing page with
 * its way to the next case. SetArguments must come before Init, which reads the case and index
 * stored there. Init passes this panel to the list, and the list calls ShowCasePass once it is
 * empty and the case is solved. The bar's last value and case live in app-wide state, so that a
 * reopened guide can move on from what it showed before.
 */
#include "cases/guide/UIPanel_CaseNavigation.h"

#include "cases/guide/CaseSurvey.h"
#include "cases/progress/CaseClueManager.h"
#include "core/PrefsUtil.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/analytics/FirstTime.h"
#include "core/audio/FeedbackHelper.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/widgets/Extensions.h"

REGISTER_TYPE(UIPanel_CaseNavigation);

namespace {

constexpr float kTipFade = 0.25f;
constexpr float kProgressDelay = 1.5f;
constexpr float kProgressRun = 0.5f;

constexpr float kPageFade = 0.3f;
constexpr float kTitleGrow = 0.4f;
constexpr float kTitleStartScale = 0.2f;
// Added to the door's resting height, as the overshoot below is subtracted from it.
constexpr float kDoorLift = 200;
constexpr float kDoorDrop = 0.35f;
constexpr float kDoorOvershoot = 30;
constexpr float kDoorRebound = 0.15f;
constexpr float kStampFall = 0.2f;
// Added to the stamp's own scale, not multiplied with it.
constexpr float kStampExtraScale = 1.3f;

/// What the bar showed last in this run.
struct ShownProgress {
  float lastProgress = 0;
  Ref<CaseConfig> lastCaseConfig;
};

// The node is captured by value, since the action runs long after this call has returned.
Action Showing(Ref<Node> node) {
  return [node] { node->SetActive(true); };
}

}  // namespace

void UIPanel_CaseNavigation::SetArguments(const Args& arguments) {
  BaseUIPanel::SetArguments(arguments);
  _index = arguments.at(0).Get<int>();
  _caseConfig = arguments.at(1).As<CaseConfig>();
  _showTutorialTip = arguments.at(2).Get<bool>();

  auto& shown = app().Static<ShownProgress>();
  SetProgress(shown.lastProgress);
  // A solved case has no bar, and returning here leaves the remembered case and value as they
  // were.
  if (CaseClueManager::Instance()->IsArrestAllPrisoner()) {
    slProgress->node().SetActive(false);
    tvProgress->node().SetActive(false);
    return;
  }
  const float progress = CaseSurvey::Progress(*_caseConfig);
  // The exchange stores the new case and yields the old one. For another case, or on the first
  // opening of a run, the old value means nothing, so the bar jumps straight to its place. For the
  // same case it rests at, say, 0.4 for 1.5 seconds and then runs to 0.55.
  if (std::exchange(shown.lastCaseConfig, _caseConfig) != _caseConfig) return SetProgress(progress);
  Sequence(this)
      .Wait(kProgressDelay)
      .Append(
          Animate(shown.lastProgress, progress, kProgressRun, [this](float value) { SetProgress(value); }));
}

// The percentage is cut, not rounded, so 0.996 shows as 99 and 100 appears only at the full value.
void UIPanel_CaseNavigation::SetProgress(float progress) {
  slProgress->SetValue(progress);
  tvProgress->SetText(
      TranslationWith("ui/case_navigation/progress", "{0}", static_cast<int>(progress * 100)));
  trProgressFill->SetPivot({1 - progress, 0});
  // Stored at every step of the animation, so a guide closed halfway through continues from the
  // value it had reached.
  app().Static<ShownProgress>().lastProgress = progress;
}

void UIPanel_CaseNavigation::Init() {
  tvCaseNumber->SetKey(fmt::format("ui/case/index_name/{0}", _index));
  tvCaseName->SetKey(_caseConfig->title);
  // This has to precede the list's Init, which calls ShowCasePass at once when a solved case has
  // nothing to tick off. Hiding the page afterwards would undo that.
  ivCasePassParent->node().SetActive(false);
  tutorialTipContent->node().SetActive(false);
  OnReportedClick(this, *btClose, "案件导航点击关闭", [this] { ClickClose(); });
  btNextCase->onClick.Connect(this, [this] { ClickNextCase(); });
  uiElementNavigationList->Init(_caseConfig, *this);
  uiElementCaseNavigationAnim->PlayForward([this] {
    if (!_showTutorialTip) return;
    tutorialTipContent->node().SetActive(true);
    Play(this, Fade(*tutorialTipContent, kTipFade).From(0).To(1));
  });
}

// Counterpart of ClickNextCase, which disables the button when another panel has come up on top.
void UIPanel_CaseNavigation::OnPopNext() {
  BaseUIPanel::OnPopNext();
  btNextCase->interactable = true;
}

void UIPanel_CaseNavigation::ClickClose() {
  const std::string afterSolving = "案件导航-首次通关后点击关闭";
  // The page is tested first, so that closing the guide of an unsolved case does not reach
  // TakeFirstTime.
  if (ivCasePassParent->shown() && TakeFirstTime(afterSolving)) {
    BuriedPointHelper::Instance()->AllButtonClick(afterSolving);
  }
  UIPanelManager::Instance()->Close(*this);
}

void UIPanel_CaseNavigation::ClickNextCase() {
  nextCaseOpener->OpenCaseAfter(CaseNumber(_caseConfig->caseName));
  // Until whatever the player now waits behind has gone.
  btNextCase->interactable = UIPanelManager::Instance()->GetTopUIPanel() == this;
}

void UIPanel_CaseNavigation::ShowCasePass(const Ref<Person>& person) {
  PointPassCase();
  // A case marked solved before its culprit was ever met, as a store from elsewhere may hold, shows no one.
  if (person) ivCasePassPersonImage->SetPersonAndExpression(person, "pa");
  // Each part stays hidden until its turn in the sequence; otherwise all of them would appear with
  // the page's fade.
  for (const auto& part : {ivCasePassTitle, ivCasePassDoor, ivCasePass}) part->SetActive(false);
  ivCasePassPersonImage->node().SetActive(static_cast<bool>(person));
  ivCasePassParent->node().SetActive(true);

  // The resting height is read before the door moves. From a rest of 100 it starts at 300, falls
  // to 70 and springs back to 100.
  const float doorY = ivCasePassDoor->anchoredPosition().y;
  Sequence(this)
      .Append(Fade(*ivCasePassParent, kPageFade).From(0).To(1))
      .Call(Showing(ivCasePassTitle))
      .Append(Scale(*ivCasePassTitle, kTitleGrow).From(kTitleStartScale).To(1))
      .Call(Showing(ivCasePassDoor))
      .Append(MoveY(*ivCasePassDoor, kDoorDrop).From(doorY + kDoorLift).To(doorY - kDoorOvershoot))
      .Append(MoveY(*ivCasePassDoor, kDoorRebound).To(doorY))
      .Call(FeedbackHelper::CaseComplete)
      .Call(Showing(ivCasePass))
      .Append(Scale(*ivCasePass, kStampFall).From(ivCasePass->scale() + kStampExtraScale));
}

// The home list treats a case that is absent from StartCase as new, so this also takes away its
// badge. The event name carries the case number, which makes the first-time check count per case.
void UIPanel_CaseNavigation::PointPassCase() const {
  PrefsUtil::AddStringListValue(PrefsKeys::StartCase, _caseConfig->Id());
  const std::string event = fmt::format("ad_case_pass_{0}", CaseNumber(_caseConfig->caseName));
  if (TakeFirstTime(event)) BuriedPointHelper::Instance()->TrackEvent(event);
}
