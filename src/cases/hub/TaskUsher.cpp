/*
 * Listens, while shown, for one of two guide events, chosen by the remote scheme. A request first
 * switches the tab, waits `kSettle`, and then has its target resolved to a `Stop`: how to scroll
 * to the card, where the hand goes and what a tap does. The tab scheme ends with the hand. The
 * page scheme also presses the button, and keeps touches out from the moment the stop is found
 * until `SetCGActive` lets them back in. While the suspects tutorial is on, a suspect is reached
 * through its dossier instead.
 */
#include "cases/hub/TaskUsher.h"

#include <algorithm>

#include "cases/hub/HubNavigation.h"
#include "core/EventHelper.h"
#include "core/EventManager.h"
#include "core/PresetConfig.h"
#include "core/RemoteConfigManager.h"

REGISTER_TYPE(TaskUsher);

namespace {

/// Lets the page that was just selected be refreshed and laid out.
constexpr double kSettle = 0.1;
/// Between two steps that are taken for the player.
constexpr double kBeat = 0.5;
// Runs from the press. With `kBeat` before it, touches return 0.5 + 0.6 = 1.1 after the hand
// appears.
constexpr double kInputRelease = 0.6;

template <class Card, class Clue>
Ref<Card> FindCard(const std::vector<Ref<Card>>& cards, const Ref<Clue>& clue) {
  const auto card = std::ranges::find_if(cards, [&](const Ref<Card>& each) { return each->Clue == clue; });
  return card == cards.end() ? nullptr : *card;
}

template <class List, class Card>
std::function<void(Action)> Focusing(Ref<List> list, Ref<Card> card) {
  return [=](Action then) { list->Focus(*card, std::move(then)); };
}

// `btAuto` is read when the action runs, not when it is made, so a card that changed state in
// between gets its current button pressed. Without a card or a button nothing happens.
template <class Card>
Action Pressing(Ref<Card> card) {
  return [card] {
    if (card && card->btAuto) card->btAuto->onClick.Emit();
  };
}

}  // namespace

// The scheme is read again at each showing. With a value other than the two known ones, neither
// event is listened to.
void TaskUsher::OnShow() {
  const auto listen = [this](HomeEventType type, void (TaskUsher::*handler)(const Args&)) {
    EventManager::Instance()->AddListener(
        EnumName(type), whileShown(),
        [=, this](const std::string&, const Args& args) { (this->*handler)(args); });
  };
  const int scheme = RemoteConfigManager::Instance()->NavigationScheme;
  if (scheme == HubScheme::kTab) listen(HomeEventType::ChangeTab, &TaskUsher::ChangeTabHandler);
  if (scheme == HubScheme::kPage) listen(HomeEventType::ChangePage, &TaskUsher::ChangePageHandler);
}

void TaskUsher::ChangeTabHandler(const Args& args) {
  const int tab = args.at(0).Get<int>();
  hub->tabLayout->OnTab(tab);
  After(this, kSettle, [this, tab, args] {
    // A request without a target still has a use on the crime scene tab, where every unfinished
    // level gets a hand. On the other tabs it ends with the switch.
    if (args.size() >= 2) {
      PointAt(args[1]);
    } else if (tab == HubTab::kCrimeScene) {
      Run(this, PointAtUnfinishedLevels());
    }
  });
}

void TaskUsher::PointAt(const Arg& target) {
  if (WaitsForSuspectsTutorial(target)) return;
  if (const auto stop = FindStop(target))
    stop->focus([this, point = stop->point] { ShowHand(point, false); });
}

// Each open level short of full stars gets its own clone of the hand, so that several can point at
// the same time.
Routine TaskUsher::PointAtUnfinishedLevels() {
  Node& original = navigationTutorial->node();
  std::vector<Ref<Node>> hands;
  for (const auto& card : hub->uiElementCrimeScene->uiElementLevelList->levelItemList) {
    if (!card->unlocked || card->star >= PresetConfig::LevelTotalStar) continue;
    hands.emplace_back(&original.Clone(*original.parent()));
    auto& hand = *hands.back()->GetComponent<NavigationTutorial>();
    hand.UpdatePosition(card->node());
    hand.Switch(true, false);
  }
  // Needed before the wait below: `all_of` is true for an empty list, so without hands the wait
  // would never end.
  if (hands.empty()) co_return;

  co_await NextFrame();
  for (const auto& hand : hands) hand->SetActive(true);
  // One hand going inactive ends the wait, and then all the clones are destroyed together.
  co_await Until(
      [&] { return !std::ranges::all_of(hands, [](const Ref<Node>& hand) { return hand->active(); }); });
  for (const auto& hand : hands) hand->Destroy();
}

void TaskUsher::ChangePageHandler(const Args& args) {
  hub->tabLayout->OnTab(args.at(0).Get<int>());
  if (args.size() >= 2) After(this, kSettle, [this, target = args[1]] { ActOn(target); });
}

void TaskUsher::ActOn(const Arg& target) {
  const auto suspect = target.As<SuspectsClue>();
  const auto stop = FindStop(target);
  // A suspect counts as found only with both a card and a dossier, because `ActThroughDossier`
  // uses both without checking them. When something is missing, touches are let in, and the
  // request ends here.
  const bool found = stop && (!suspect || FindDossier(suspect));
  hub->SetCgBlocksRaycast(!found);
  if (!found) return;

  // The action is left with the suspects page, and the list is only scrolled for now. The stop's
  // own point and action are not used on this path.
  if (WaitsForSuspectsTutorial(target)) {
    hub->uiElementSuspects->navigAtion = Owned(this, [this, suspect] { ActThroughDossier(suspect); });
    stop->focus({});
  } else {
    stop->focus([this, stop] { PointThenAct(stop->point, stop->act); });
  }
}

// Presses the suspect's card first and gives the screen one beat before it turns to the dossier.
// If the dossier has no `btAuto`, no hand is shown and nothing is pressed, but touches still come
// back through `PointThenAct`.
void TaskUsher::ActThroughDossier(const Ref<SuspectsClue>& suspect) {
  FindSuspectCard(suspect)->btPerson->onClick.Emit();
  After(this, kBeat, [this, suspect] {
    const auto dossier = FindDossier(suspect);
    PointThenAct(dossier->btAuto ? &dossier->btAuto->node() : nullptr, Pressing(dossier));
  });
}

void TaskUsher::PointThenAct(const Ref<Node>& point, Action act) {
  ShowHand(point, true);
  After(this, kBeat, [this, act = std::move(act)] {
    // The release is scheduled before the press, so it is already set when the press changes the
    // screen.
    SetCGActive();
    act();
  });
}

// Stopping the earlier timer leaves one release pending, counted from the latest press.
void TaskUsher::SetCGActive() {
  _setCGActive.Stop();
  _setCGActive = After(this, kInputRelease, [this] { hub->SetCgBlocksRaycast(true); });
}

// `As` yields null for a target of another type, so the first branch that fits decides. A target
// whose card is not in its list ends in `nullopt`.
std::optional<TaskUsher::Stop> TaskUsher::FindStop(const Arg& target) {
  if (const auto level = target.As<LevelConfig>()) {
    const auto list = hub->uiElementCrimeScene->uiElementLevelList;
    for (const auto& card : list->levelItemList) {
      if (card->levelConfig != level) continue;
      // The lookup has a side effect here: the level's card loses its selection before anything is
      // scrolled or pressed.
      card->SetSelected(false);
      return Stop{Focusing(list, card), &card->node(), [card] { card->actiontAuto(); }};
    }
  } else if (const auto identifiable = target.As<IdentifiableClue>()) {
    const auto list = hub->uiElementIdentify->uiElementIdentifiableClueList;
    if (const auto card = FindCard(list->identifiableClueItemList, identifiable)) {
      return Stop{Focusing(list, card), &card->btUnlock->node(), Pressing(card)};
    }
  } else if (const auto analyzable = target.As<AnalyzableClue>()) {
    const auto list = hub->uiElementAnalyze->uiElementAnalyzableClueList;
    if (const auto card = FindCard(list->analyzableClueItems, analyzable)) {
      return Stop{Focusing(list, card), &card->btStart->node(), Pressing(card)};
    }
  } else if (const auto card = FindSuspectCard(target.As<SuspectsClue>())) {
    return Stop{Focusing(hub->uiElementSuspects->uiElementSuspectsClueList, card), &card->btChat->node(),
                Pressing(card)};
  }
  return std::nullopt;
}

bool TaskUsher::WaitsForSuspectsTutorial(const Arg& target) const {
  return target.As<SuspectsClue>() && hub->uiElementSuspects->isSuspectsTutorial;
}

Ref<UIElement_SuspectsClueItem> TaskUsher::FindSuspectCard(const Ref<SuspectsClue>& suspect) const {
  return FindCard(hub->uiElementSuspects->uiElementSuspectsClueList->suspectsClueItemList, suspect);
}

Ref<UIElement_SuspectsClueDetailsItem> TaskUsher::FindDossier(const Ref<SuspectsClue>& suspect) const {
  return FindCard(hub->uiElementSuspects->uiElementSuspectsClueDetailsList->suspectsClueDetailsItemList,
                  suspect);
}

// The hand is placed and switched before it is activated, so it does not show up at its previous
// target first.
void TaskUsher::ShowHand(const Ref<Node>& point, bool isGuid) {
  if (!point) return;
  navigationTutorial->UpdatePosition(*point);
  navigationTutorial->Switch(true, isGuid);
  navigationTutorial->node().SetActive(true);
}
