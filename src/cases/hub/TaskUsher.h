#pragma once

#include <optional>

#include "cases/hub/UIPanel_CaseHome.h"
#include "cases/hub/tutorials/NavigationTutorial.h"

/// Leads the player through the hub to a task that the guide has named. A request is a tab index and,
/// perhaps, the level or clue that the task is about.
class TaskUsher final : public BaseBehaviour {
 public:
  Ref<UIPanel_CaseHome> hub;
  /// The pointing hand.
  Ref<NavigationTutorial> navigationTutorial;

 protected:
  void OnShow() override;

 private:
  /// A task's card.
  struct Stop {
    /// Scrolls to the card, and then runs its argument.
    std::function<void(Action)> focus;
    /// Where the hand goes.
    Ref<Node> point;
    /// Does what a tap on the card's button would.
    Action act;
  };

  /// The tab scheme: only points.
  void ChangeTabHandler(const Args& args);
  void PointAt(const Arg& target);
  Routine PointAtUnfinishedLevels();

  /// The page scheme: points and then acts, with the player's touches kept out meanwhile.
  void ChangePageHandler(const Args& args);
  void ActOn(const Arg& target);
  void ActThroughDossier(const Ref<SuspectsClue>& suspect);
  void PointThenAct(const Ref<Node>& point, Action act);
  /// Lets touches in again a little later.
  void SetCGActive();

  std::optional<Stop> FindStop(const Arg& target);
  bool WaitsForSuspectsTutorial(const Arg& target) const;
  Ref<UIElement_SuspectsClueItem> FindSuspectCard(const Ref<SuspectsClue>& suspect) const;
  Ref<UIElement_SuspectsClueDetailsItem> FindDossier(const Ref<SuspectsClue>& suspect) const;
  void ShowHand(const Ref<Node>& point, bool isGuid);

  Activity _setCGActive;

  FIELDS(BaseBehaviour, hub, navigationTutorial)
};
