/*
 * Drives the game move by move until a condition holds. PlayUntil loops over Move, which looks at
 * what is on top and hands over to one handler, and that takes a small step or lets a moment pass.
 * The guide and the hub work as a pair through `_errand`: OnGuide leaves a task or level there,
 * and OnHub carries it out over later moves, first the tab, then the button. Little else is
 * remembered between moves, so a step that fails is simply tried again.
 */
#include "rig/game/Bot.h"

#include <algorithm>

#include "cases/content/Content.h"
#include "cases/guide/UIPanel_CaseNavigation.h"
#include "cases/home/UIElement_CaseList.h"
#include "cases/hub/UIPanel_CaseHome.h"
#include "cases/progress/CaseClueManager.h"
#include "cases/progress/CaseManager.h"
#include "cases/progress/CaseRules.h"
#include "core/PrefsKeys.h"
#include "core/RemoteConfigManager.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "games/BaseGameManager.h"
#include "games/UIPanel_Game.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"
#include "rig/game/GameMoves.h"

namespace {

constexpr int kFinalCase = 11;
constexpr int kSceneTab = 0;
constexpr int kMostStars = 5;
/// Game time without progress after which it gives up: several timed levels' worth.
constexpr double kPatience = 600;
constexpr double kNightsSleep = 8 * 3600;
/// How long the hub takes to lead to a task.
constexpr double kGuideLeading = 1;

template <class Card>
Node* StepButtonOf(const std::vector<Ref<Card>>& cards, const Arg& clue) {
  for (const Ref<Card>& card : cards) {
    if (card->Clue == clue.As<ClueConfig>()) return &card->btAuto->node();
  }
  return nullptr;
}

}  // namespace

// The condition needs the stored result and also a screen at rest: every case up to this one
// marked solved, the cover down, and either the home screen or the button that leads on. If all
// that holds already, it returns without a move.
void Bot::Solve(int caseNumber) {
  if (caseNumber < 0 || caseNumber > kFinalCase)
    throw RigFailure(fmt::format("there is no case {}", caseNumber));
  _lastCase = caseNumber;
  PlayUntil([&] {
    if (FirstUnsolved() <= caseNumber || PanelSwitcher::Instance()->IsUp()) return false;
    if (UIPanelManager::Instance()->IsTop(UIPanelName::Home)) return true;
    return _rig.FindTouchable(caseNumber == kFinalCase ? "btReturn" : "btNextCase") != nullptr;
  });
  _lastCase = -1;
}

void Bot::PlayUntil(const std::function<bool()>& done) {
  if (!_rig.running()) throw RigFailure("the game is not running");
  _errand.reset();
  std::string progress = Progress();
  // Progress is compared only when a deadline passes. With a gain 10 seconds in and none after,
  // the check at 600 sees a change and the one at 1200 throws.
  for (double deadline = app().time().now + kPatience; !done(); Move()) {
    Invoke(onMove);
    if (app().time().now < deadline) continue;
    // By the time the two are compared, `progress` holds the new snapshot and the left side the
    // old one.
    if (std::exchange(progress, Progress()) == progress) {
      throw RigFailure(
          fmt::format("the bot is stuck at {}{}{}", Strings::Join(_rig.Stack(), " > "),
                      PanelSwitcher::Instance()->IsUp() ? ", behind the cover" : "",
                      UIPanelManager::Instance()->canvasGroup->blocksRaycasts ? "" : ", with input off"));
    }
    deadline = app().time().now + kPatience;
  }
}

void Bot::Move() {
  if (Node& overlay = app().scene().overlay(); overlay.childCount() > 0) {
    return void(_hands.Tap(overlay, _rig.Find("btAccept") ? "btAccept" : "btClose"));
  }
  const UIPanelManager& panels = *UIPanelManager::Instance();
  if (PanelSwitcher::Instance()->IsUp() || !panels.canvasGroup->blocksRaycasts) return _hands.Pause();

  const Ref<BaseUIPanel> top = panels.GetTopUIPanel();
  if (panels.IsTop(UIPanelName::Home)) return OnHome();
  if (const auto guide = top.As<UIPanel_CaseNavigation>()) return OnGuide(*guide);
  if (const auto hub = top.As<UIPanel_CaseHome>()) return OnHub(*hub);
  // A game or a dialog ends or interrupts the errand; clearing it makes OnHub ask the guide again.
  _errand.reset();
  if (const auto game = top.As<UIPanel_Game>()) return MakeMove(_hands, *game->gameManager);
  OnDialog(*top);
}

void Bot::OnHome() {
  const auto& tiles = UIElement_CaseList::CaseItemList();
  if (FirstUnsolved() < std::ssize(tiles)) _hands.ScrollAndTap(tiles[FirstUnsolved()]->btItem->node());
  _hands.Pause();
}

void Bot::OnDialog(const BaseUIPanel& dialog) {
  const Node& node = dialog.node();
  switch (dialog.config->panelName) {
    case UIPanelName::Dialogue:
      _hands.Tap(node, "btNext");
      break;
    case UIPanelName::LightningNotEnough:
      if (_hands.Tap(node, "btExit")) {
        _rig.Away(kNightsSleep);
        _rig.Wait(5);
      }
      break;
    default:
      for (const char* wayOut : {"btContinue", "btClose", "btExit", "btRetry", "close"}) {
        const Node* button = node.FindDescendant(wayOut);
        if (button && _hands.Tap(button)) break;
      }
  }
  _hands.Pause();
}

// Picks the first task that the stars in hand can pay for. If there is none but an analysis is
// counting down, it goes away until that is over; if stars are short, a level becomes the errand
// instead.
void Bot::OnGuide(UIPanel_CaseNavigation& guide) {
  if (CaseClueManager::Instance()->IsArrestAllPrisoner()) return LeaveSolvedCase(guide);

  Ref<UIElement_NavigationItem> next;
  double analysisLeft = 0;
  for (const auto& item : guide.uiElementNavigationList->navigationItemList) {
    // Lines move while finished ones are ticked off.
    if (item->isComplete()) return _hands.Pause();
    const TaskView& task = item->view();
    if (task.countsDown) {
      analysisLeft = task.data.As<AnalyzableClue>()->CompleteDateTime()->SecondsSince(app().Now());
    } else if (!next && task.starCost.value_or(0) <= CaseManager::Instance()->starConsumable) {
      next = item;
    }
  }
  if (!next && analysisLeft > 0) {
    _rig.Away(analysisLeft + 1);
    return _hands.Pause();
  }

  // The guide lists only levels that hide a clue; the others are played for stars, or before the arrest.
  const bool isArrest = next && next->baseCaseNavigationBean().Id() == "arrest";
  // The suspect has a price of his own: with 3 stars in hand and a price of 5, levels are played
  // first.
  const bool needsStars =
      !next || (isArrest && NextToArrest()->arrestConsumerStar > CaseManager::Instance()->starConsumable);
  // Even an arrest that can be paid for waits while an open level has no star.
  if (const auto level = needsStars || isArrest ? LevelToPlay(needsStars) : std::nullopt) {
    if (_hands.Tap(&guide.btClose->node())) _errand = level;
    return;
  }
  if (needsStars) throw RigFailure("the case offers no task that can be paid for, and no more stars");

  // `next` is set here, since a null one counts as needing stars and has returned or thrown above.
  const Errand errand{next->view().tabIndex, isArrest ? NextToArrest() : next->view().data};
  if (!_hands.ScrollAndTap(next->btButton->node())) return;
  // Under the page scheme the hub presses the button itself.
  if (isArrest || RemoteConfigManager::Instance()->NavigationScheme != 1) _errand = errand;
  _rig.Wait(kGuideLeading);
}

// Goes straight on only if the following case is the first unsolved one and within the limit that
// Solve set. During Solve(3), case 2 leads on to 3 but case 3 does not lead on to 4; during
// Solve(11), the last case still presses the button. Otherwise it closes the guide and goes back.
void Bot::LeaveSolvedCase(UIPanel_CaseNavigation& guide) {
  const int following = CaseManager::Instance()->caseIndex + 1;
  if (following == FirstUnsolved() && (following != _lastCase + 1 || _lastCase == kFinalCase)) {
    _hands.Tap(&guide.btNextCase->node());
  } else if (_rig.TouchPoint(guide.btNextCase->node()) && _hands.Tap(&guide.btClose->node())) {
    _rig.Wait(kGuideLeading);
    _hands.Tap(_rig.Find("btBack"));
  }
  _hands.Pause();
}

void Bot::OnHub(UIPanel_CaseHome& hub) {
  if (_rig.Find("btReturn")) return void(_hands.Tap(hub.node(), "btReturn"));
  if (!hub.cgBlocksRaycast()) return _hands.Pause();
  if (!_errand || _rig.Find("CaseNavigationTutorial")) {
    _errand.reset();
    // An overlay that covers the guide button leaves when it is pressed.
    if (!_hands.Tap(&hub.btNavigation->node())) _hands.Tap(hub.node(), "veil");
    return _hands.Pause();
  }

  if (hub.tabLayout->CurrentIndex() != _errand->tab) {
    _hands.Tap(&hub.tabLayout->tabs[_errand->tab]->node());
  } else if (const auto& dossiers = hub.uiElementSuspects->uiElementSuspectsClueDetailsList;
             dossiers->shown()) {
    _hands.Tap(dossiers->node(), "btClose");
  } else if (const Ref<Node> button = ErrandButton(hub); !button) {
    // With no errand left, the next move opens the guide for a new one.
    _errand.reset();
  } else if (const bool onlySelects = button->GetComponent<UIElement_LevelItem>();
             _hands.ScrollAndTap(*button) && !onlySelects) {
    _errand.reset();
  }
  _hands.Pause();
}

Node* Bot::ErrandButton(const UIPanel_CaseHome& hub) const {
  const Arg& target = _errand->target;
  if (target.As<IdentifiableClue>()) {
    return StepButtonOf(hub.uiElementIdentify->uiElementIdentifiableClueList->identifiableClueItemList,
                        target);
  }
  if (target.As<AnalyzableClue>()) {
    return StepButtonOf(hub.uiElementAnalyze->uiElementAnalyzableClueList->analyzableClueItems, target);
  }
  if (target.As<SuspectsClue>()) {
    return StepButtonOf(hub.uiElementSuspects->uiElementSuspectsClueList->suspectsClueItemList, target);
  }
  for (const auto& card : hub.uiElementCrimeScene->uiElementLevelList->levelItemList) {
    if (card->levelConfig != target.As<LevelConfig>()) continue;
    return &(card->btStart->shown() ? card->btStart : card->btItem)->node();
  }
  return nullptr;
}

// The strict comparison lets the earlier level win a tie: open levels with 3, 1 and 1 stars give
// the second. Starting from 5 shuts out levels with full stars, starting from 1 those already won.
std::optional<Bot::Errand> Bot::LevelToPlay(bool needsStars) const {
  const auto& levels = CaseManager::Instance()->caseConfig->levelList->list;
  Ref<LevelConfig> poorest;
  int fewest = needsStars ? kMostStars : 1;
  for (int i = 0; i < std::ssize(levels); ++i) {
    const int stars = app().store().GetInt(PrefsKeys::LevelStar(levels[i]->Id()));
    if (stars >= fewest || !CaseRules::IsLevelUnlocked(i, *levels[i])) continue;
    poorest = levels[i];
    fewest = stars;
  }
  return poorest ? std::optional(Errand{kSceneTab, poorest}) : std::nullopt;
}

Ref<SuspectsClue> Bot::NextToArrest() const {
  std::vector<Ref<SuspectsClue>> atLarge = CaseClueManager::Instance()->GetOwnedSuspectsClueList();
  std::erase_if(atLarge, [](const auto& suspect) { return suspect->IsArrest(); });
  // False sorts before true: with the flag off a prisoner compares as false and comes first, with
  // it on an innocent does. The list must not be empty, as an empty range has no minimum.
  return std::ranges::min(
      atLarge, {}, [this](const auto& suspect) { return suspect->isPrisoner == arrestsInnocentsFirst; });
}

bool Bot::IsSolved(int caseNumber) const {
  return CaseRules::IsMarkedSolved(fmt::format("case_{}", caseNumber));
}

// Counts the unbroken run from case 0: with 0, 1 and 3 solved it gives 2, with all solved 12.
int Bot::FirstUnsolved() const {
  int number = 0;
  while (number <= kFinalCase && IsSolved(number)) ++number;
  return number;
}

std::string Bot::Progress() const {
  std::string progress;
  for (const auto& [key, value] : app().store().values()) {
    for (const char* prefix : {"star_", "clue_", "suspects_", "dialogue_", "analyze_", "case_arrest_"}) {
      if (key.starts_with(prefix)) progress += key + _rig.Get(key).Dump();
    }
  }
  return progress;
}
