#pragma once

#include "cases/content/CaseConfig.h"
#include "core/Singletons.h"

/// The open case's wallet of stars. It also shows each payment, and opens the guide.
class CaseManager final : public ComponentSingleton<CaseManager> {
 public:
  /// Stars left to spend, and stars earned in this case.
  int starConsumable = 0;
  int starOwned = 0;
  Signal<int> onStarConsumableValueChanged;
  /// The case's position in the home list.
  int caseIndex = 0;
  Ref<CaseConfig> caseConfig;

  /// Payments fly from the two icons. `lostCase` is the overlay that says there are no more cases.
  void Init(int index, Ref<CaseConfig> config, Ref<Node> topLightningIcon, Ref<Node> topStarIcon,
            Ref<Component> lostCase);
  /// The stars to spend: at least one for each suspect at large, once no more can be earned.
  int SetRealStar(int owned);
  void AddStar(int value);
  bool UseStar(int value);
  void SaveStar() const;

  void PushCaseNavigation(bool showTutorialTip);
  void ShowLostCase() const;

  /// Pays with icons that fly to `transform`, fades it if asked, and then runs `completeAction`. When the
  /// player is short, the shortage dialog opens instead.
  void PlayUseLightningAnim(Node& transform, int lightning, bool fade, Action completeAction);
  void PlayUseStarAnim(Node& transform, int star, bool fade, Action completeAction);

 private:
  Ref<Node> _topLightningIcon;
  Ref<Node> _topStarIcon;
  Ref<Component> _lcCorrent;
};
