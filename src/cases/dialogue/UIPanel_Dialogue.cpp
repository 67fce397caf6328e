/*
 * Walks through the behaviors of a dialogue by _index, typing out talks and swapping backgrounds,
 * until End sends the completion event or closes the panel. SetArguments must come before Init,
 * which reads the config it stores. Init prepares the panel directly or after a title animation,
 * and then PlayStep and NextStep take turns: a talk waits for ClickNext, a background change moves
 * on by itself. Talk runs the typing and the clue cards side by side, and a click is judged by the
 * state of both.
 */
#include "cases/dialogue/UIPanel_Dialogue.h"

#include <fmt/format.h>

#include "cases/dialogue/SpokenLine.h"
#include "cases/progress/CaseDialogueManager.h"
#include "cases/progress/CaseManager.h"
#include "core/LogUtils.h"
#include "core/ResManager.h"
#include "core/Utils.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/audio/FeedbackHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "core/ui/widgets/EffectButton.h"
#include "core/ui/widgets/Extensions.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Localization.h"
#include "platform/device/Store.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/CanvasGroup.h"

REGISTER_TYPE(UIPanel_Dialogue);

namespace {

constexpr Vec2 kTop{0, 1};
constexpr Vec2 kBottom{0, 0};
constexpr float kScrollToEnd = 0.8f;
/// Every line of this case has to be read.
constexpr CaseName kUnskippableCase = CaseName::DuJiaoXi;

}  // namespace

void UIPanel_Dialogue::SetArguments(const Args& arguments) {
  _dialogueConfig = arguments.at(0).As<DialogueConfig>();
  _tvScrollRectCanvasGroup = &tvScrollRect->node().GetOrAddComponent<CanvasGroup>();

  // Granted and completed before anything is shown, so skipping the scene or leaving it early
  // loses nothing.
  CaseDialogueManager::Instance()->Grant(*_dialogueConfig);
  if (const auto& level = _dialogueConfig->unlockLevelConfig) {
    LogUtils::Log("解锁关卡：" + level->Id());
    app().store().Save();
  }
  CaseDialogueManager::Instance()->Complete(_dialogueConfig->Id());
  Report("start");
}

void UIPanel_Dialogue::Init() {
  if (!_dialogueConfig->titleAnimationPath.empty()) return PlayTitle();
  Prepare();
  PanelSwitcher::Instance()->SwitchOut(this, [this] { PlayStep(); });
}

void UIPanel_Dialogue::OnPop() {
  BaseUIPanel::OnPop();
  StopTyping();
}

void UIPanel_Dialogue::PlayTitle() {
  const int caseNumber = CaseNumber(CaseManager::Instance()->caseConfig->caseName);
  BuriedPointHelper::Instance()->CaseSteps(caseNumber, BuriedPointHelper::kTitleAnimation, "PT");
  const Ref<Node> title =
      &ResManager::Load<Template>(_dialogueConfig->titleAnimationPath)->Instantiate(node());
  // The click sets a flag and no more. AwaitTitle polls it beside the animator, so a skipped title
  // and a finished one share the same cleanup.
  OnReportedClick(this, *Ref(title->GetComponentInChildren<EffectButton>()),
                  fmt::format("点击跳过案件{0}片头", caseNumber), [this] { _titleSkipped = true; });
  PanelSwitcher::Instance()->SwitchOut(this, [this, title] { Run(this, AwaitTitle(title)); });
}

Routine UIPanel_Dialogue::AwaitTitle(Ref<Node> title) {
  const Ref<Animator> animator = title->GetComponentInChildren<Animator>();
  co_await Until([&] { return _titleSkipped || !animator->playing(); });
  title->Destroy();
  Prepare();
  PlayStep();
}

// Reached once per opening, from Init or AwaitTitle, because it connects the click handlers.
void UIPanel_Dialogue::Prepare() {
  bg->SetSprite(_dialogueConfig->GetTranslationImage());
  bg->SetNativeSize();
  bg->node().SetScale(Utils::GetFitScale(bg->node(), FitType::Cover));
  Clear();
  btNext->onClick.Connect(this, [this] { ClickNext(); });
  continueContentMask->onClick.Connect(this, [this] { ClickNext(); });
  btSkip->onClick.Connect(this, [this] { ClickSkip(); });
  // If the scene opens with a talk, its speaker is already in place before PlayStep types the
  // words. The list of behaviors must not be empty, or at(0) throws.
  if (const auto talk = _dialogueConfig->behaviors.at(0).As<Behavior_Talk>()) {
    ShowSpeaker(talk->person, SpokenLine::Parse(Translation(talk->text)).expression);
  }
}

void UIPanel_Dialogue::Clear() {
  _tvScrollRectCanvasGroup->blocksRaycasts = false;
  ShowContinue(false);
  btSkip->node().SetActive(false);
  tvText->SetText("");
}

void UIPanel_Dialogue::PlayStep() {
  const Ref<DialogueBehavior>& step = _dialogueConfig->behaviors.at(_index);
  if (const auto talk = step.As<Behavior_Talk>()) return Talk(talk);
  // Whatever is not a talk is taken for a background change, so a new kind of behavior needs its
  // own branch before this line.
  ChangeBg(step.As<Behavior_ChangeBg>()->bg);
}

void UIPanel_Dialogue::NextStep() {
  // With three behaviors, _index runs from 0 to 2, and the step to 3 ends the scene.
  if (++_index < std::ssize(_dialogueConfig->behaviors)) return PlayStep();
  End();
}

void UIPanel_Dialogue::Talk(Ref<Behavior_Talk> talk) {
  const DialogueConfig& dialogue = *_dialogueConfig;
  const SpokenLine line = SpokenLine::Parse(Translation(talk->text));
  Clear();
  ShowSpeaker(talk->person, line.expression);

  // Cleared before the cards are touched. When no cards are up and the line brings none, both
  // callbacks run before PlayBackward returns; clearing the flag afterwards would leave ClickNext
  // ignoring every click.
  _clueListAnimComplete = false;
  uiElementClueList->PlayBackward(
      [this, talk] { uiElementClueList->SetData(talk->clueList, [this] { _clueListAnimComplete = true; }); });

  btSkip->node().SetActive(dialogue.canReplay && dialogue.caseName != kUnskippableCase);
  Type(line.words, line.Seconds(app().localization().language()));
  BuriedPointHelper::Instance()->CaseSteps(CaseNumber(dialogue.caseName),
                                           BuriedPointHelper::kDialogueBehavior,
                                           fmt::format("{}_{}", dialogue.dialogueIndex, _index));
  // Counts from 1, while the analytics step above counts from 0. Background changes count too, so
  // inserting one shifts the numbers of the talks after it.
  FeedbackHelper::PlayDialogue(dialogue.caseName, dialogue.dialogueIndex, _index + 1);
}

void UIPanel_Dialogue::ShowSpeaker(const Ref<Person>& person, std::string_view expression) {
  // A line without a person keeps the previous portrait and name.
  if (!person) return;
  personImage->SetPersonAndExpression(person, expression);
  tvName->SetKey(person->name);
  namePlate->SetActive(true);
}

void UIPanel_Dialogue::Type(std::string words, float seconds) {
  // The scroll of the previous line may still be running and would pull against the new one.
  StopTyping();
  tvText->SetText(std::move(words));
  // The layout has to follow the new text before the scroll position is set, since that position
  // is relative to the content's height.
  tvScrollRect->node().UpdateLayout();
  tvScrollRect->SetNormalizedPosition(kTop);
  // Text and scroll share one duration, so the view reaches the bottom as the last words appear.
  _textAnim = Play(this, Reveal(*tvText, seconds)).Then([this] { ShowContinue(true); });
  _sliderAnim = Play(this, Scroll(*tvScrollRect, seconds).To(kBottom));
}

void UIPanel_Dialogue::StopTyping() {
  _textAnim.Kill();
  _sliderAnim.Kill();
}

void UIPanel_Dialogue::ShowContinue(bool visible) {
  continueContent->SetActive(visible);
  continueContentMask->node().SetActive(visible);
}

void UIPanel_Dialogue::ChangeBg(Ref<Sprite> picture) {
  const auto swap = [this, picture] {
    Clear();
    bg->SetSprite(picture);
  };
  // NextStep goes along as the final callback, so a scene may also end on a background change.
  PanelSwitcher::Instance()->SwitchIn(this, swap, /*autoOut=*/true, [this] { NextStep(); });
}

void UIPanel_Dialogue::ClickNext() {
  // Clicks are dropped until the cards of the current line have arrived, and also before the first
  // talk, as the flag starts out false.
  if (!_clueListAnimComplete) return;
  if (!_textAnim.playing()) {
    BuriedPointHelper::Instance()->AllButtonClick("剧情对话页面点击继续");
    return NextStep();
  }
  _textAnim.Complete();
  _sliderAnim.Complete();
  _tvScrollRectCanvasGroup->blocksRaycasts = true;
  _sliderAnim = Play(this, Scroll(*tvScrollRect, kScrollToEnd).To(kBottom));
}

void UIPanel_Dialogue::ClickSkip() {
  BuriedPointHelper::Instance()->AllButtonClick("剧情对话页面点击跳过");
  End();
}

void UIPanel_Dialogue::End() {
  Report("end");
  // A second click during the transition would report the end again and start another switch.
  btNext->interactable = btSkip->interactable = continueContentMask->interactable = false;

  const Ref<DialogueCompleteEvent> endAction = _dialogueConfig->dialogueCompleteEvent;
  const auto leave = [this, endAction] {
    // With a completion event, closing this panel and lifting the cover are not done here.
    if (endAction) return endAction->Send();
    UIPanelManager::Instance()->Close(*this);
    PanelSwitcher::Instance()->SwitchOut();
  };
  const auto pushGame = endAction.As<CompleteEvent_PushGameIndex>();
  if (!pushGame) return PanelSwitcher::Instance()->SwitchIn(this, leave);
  // The index counts from 0 in the case's level list; at() throws if it is out of range.
  const LevelConfig& level = *CaseManager::Instance()->caseConfig->levelList->list.at(pushGame->index);
  PanelSwitcher::Instance()->SwitchIn(this, leave, /*autoOut=*/false, {}, /*isGame=*/true,
                                      Translation(level.levelName));
}

// Yields, for example, "XiaoShiDeTa_2_start". A scene that is left without passing through End
// reports its start alone.
void UIPanel_Dialogue::Report(std::string_view moment) const {
  const std::string data =
      fmt::format("{}_{}_{}", EnumName(_dialogueConfig->caseName), _dialogueConfig->dialogueIndex, moment);
  BuriedPointHelper::Instance()->TrackEvent("pass_play_dialogue", {{"data", data}});
}
