#include "bench/Moments.h"

#include "cases/dialogue/UIPanel_Dialogue.h"
#include "cases/hub/UIPanel_CaseHome.h"
#include "core/GlobalConstant.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "games/UIPanel_Game.h"
#include "games/levels/lost/LostGameManager.h"
#include "games/mini/turn_things/TurnThingsGameManager.h"

namespace {

/// The clue and every decoy: the pile after its tutorial.
constexpr std::size_t kFullPile = GlobalConstant::TurnThingsOtherItemCount + 1;

std::optional<Moment> MomentOf(const BaseUIPanel& top) {
  if (const auto* game = dynamic_cast<const UIPanel_Game*>(&top)) {
    if (game->gameManager.As<LostGameManager>()) return Moment::CrimeScene;
    const auto pile = game->gameManager.As<TurnThingsGameManager>();
    if (pile && pile->items().size() == kFullPile) return Moment::Pile;
  } else if (dynamic_cast<const UIPanel_CaseHome*>(&top)) {
    return Moment::Hub;
  } else if (const auto* dialogue = dynamic_cast<const UIPanel_Dialogue*>(&top)) {
    if (!dialogue->tvText->text().empty() && !dialogue->continueContent->active())
      return Moment::TypingDialogue;
  }
  return std::nullopt;
}

}  // namespace

std::string_view Describe(Moment moment) {
  switch (moment) {
    case Moment::CrimeScene:
      return "crime scene in play";
    case Moment::Pile:
      return "51-picture pile";
    case Moment::Hub:
      return "case hub";
    case Moment::TypingDialogue:
      return "typing dialogue";
  }
  return "";
}

std::optional<Moment> MomentNow() {
  const auto& switcher = PanelSwitcher::Instance();
  const auto panels = UIPanelManager::Instance();
  if (!switcher || !panels || switcher->IsUp()) return std::nullopt;
  const Ref<BaseUIPanel> top = panels->GetTopUIPanel();
  return top ? MomentOf(*top) : std::nullopt;
}

bool CoverClosed() {
  const auto& switcher = PanelSwitcher::Instance();
  if (!switcher) return false;
  const UIElement_Normal& doors = *switcher->uiElementNormal;
  if (doors.IsUp() && doors.topPanel->anchoredPosition().y == 0 &&
      doors.bottomPanel->anchoredPosition().y == 0)
    return true;
  const UIElement_Game& card = *switcher->uiElementGame;
  return card.IsUp() && !card.node().GetComponent<Animator>()->playing();
}
