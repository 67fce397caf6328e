/*
 * Recognises which of the timed moments the running game is in by looking at its live panels, and
 * translates moments to and from their names. MomentNow first makes sure that the cover is open,
 * then has the top panel classified by its type and state. Nothing is stored between calls, so the
 * answer holds just for the frame in which it is asked.
 */
#include "bench/Moments.h"

#include "cases/dialogue/UIPanel_Dialogue.h"
#include "cases/hub/UIPanel_CaseHome.h"
#include "core/GlobalConstant.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "games/UIPanel_Game.h"
#include "games/levels/difference/FindDifferenceGameManager.h"
#include "games/levels/jigsaw/JigsawGameManager.h"
#include "games/levels/lost/LostGameManager.h"
#include "games/mini/turn_things/TurnThingsGameManager.h"
#include "games/panels/UIPanel_GameComplete.h"

namespace {

/// The clue and every decoy: the pile after its tutorial.
constexpr std::size_t kFullPile = GlobalConstant::TurnThingsOtherItemCount + 1;

std::optional<Moment> MomentOf(const BaseUIPanel& top) {
  if (const auto* game = dynamic_cast<const UIPanel_Game*>(&top)) {
    const Ref<BaseGameManager>& manager = game->gameManager;
    // A level is in play once it takes touches: its opening and its tutorials are over.
    const bool inPlay = manager && manager->takesTouches();
    // A level that does not yet take touches matches none of these three and ends as no moment.
    if (inPlay && manager.As<LostGameManager>()) return Moment::CrimeScene;
    if (inPlay && manager.As<FindDifferenceGameManager>()) return Moment::Difference;
    if (inPlay && manager.As<JigsawGameManager>()) return Moment::Jigsaw;
    // The pile is recognised by its count instead of by touches: with one item more or fewer than
    // the full pile, this is no moment.
    const auto pile = manager.As<TurnThingsGameManager>();
    if (pile && pile->items().size() == kFullPile) return Moment::Pile;
  } else if (dynamic_cast<const UIPanel_CaseHome*>(&top)) {
    return Moment::Hub;
  } else if (dynamic_cast<const UIPanel_GameComplete*>(&top)) {
    return Moment::Result;
  } else if (const auto* dialogue = dynamic_cast<const UIPanel_Dialogue*>(&top)) {
    // A line being typed beside the clue cards that it shows.
    if (!dialogue->tvText->text().empty() && !dialogue->continueContent->active() &&
        dialogue->uiElementClueList->content->childCount() > 0)
      return Moment::TypingDialogue;
  }
  // Reached by other panels, and also by a game or dialogue panel whose state does not qualify.
  return std::nullopt;
}

}  // namespace

std::string_view Describe(Moment moment) {
  // Without a default case, compilers can warn when a new moment has no name here.
  switch (moment) {
    case Moment::CrimeScene:
      return "crime scene in play";
    case Moment::Pile:
      return "51-picture pile";
    case Moment::Hub:
      return "case hub with its tab content";
    case Moment::TypingDialogue:
      return "typing dialogue with its clue card";
    case Moment::Result:
      return "result panel with its rays";
    case Moment::Difference:
      return "difference level in play";
    case Moment::Jigsaw:
      return "jigsaw in play";
  }
  return "";
}

// TimeMoments uses these as its JSON keys and MomentNamed reads them back, so a change here alters
// both. They must differ, or the first match in `kMoments` would win.
std::string_view KeyOf(Moment moment) {
  switch (moment) {
    case Moment::CrimeScene:
      return "crime-scene";
    case Moment::Pile:
      return "pile";
    case Moment::Hub:
      return "hub";
    case Moment::TypingDialogue:
      return "dialogue";
    case Moment::Result:
      return "result";
    case Moment::Difference:
      return "difference";
    case Moment::Jigsaw:
      return "jigsaw";
  }
  return "";
}

std::optional<Moment> MomentNamed(std::string_view key) {
  // The match is exact: "pile" is found, "Pile" is not.
  for (const Moment moment : kMoments) {
    if (KeyOf(moment) == key) return moment;
  }
  return std::nullopt;
}

std::optional<Moment> MomentNow() {
  const auto& switcher = PanelSwitcher::Instance();
  const auto panels = UIPanelManager::Instance();
  // While the cover is up there is no moment, even if the panel beneath would be one.
  if (!switcher || !panels || switcher->IsUp()) return std::nullopt;
  const Ref<BaseUIPanel> top = panels->GetTopUIPanel();
  return top ? MomentOf(*top) : std::nullopt;
}

bool CoverClosed() {
  const auto& switcher = PanelSwitcher::Instance();
  if (!switcher) return false;
  const UIElement_Normal& doors = *switcher->uiElementNormal;
  // Doors that are up but still sliding have a y other than 0, so they do not count as shut, and
  // the card is looked at instead.
  if (doors.IsUp() && doors.topPanel->anchoredPosition().y == 0 &&
      doors.bottomPanel->anchoredPosition().y == 0)
    return true;
  const UIElement_Game& card = *switcher->uiElementGame;
  // The title card covers the screen once its animation has stopped. Its node must have an
  // Animator, as the result is used without a check.
  return card.IsUp() && !card.node().GetComponent<Animator>()->playing();
}
