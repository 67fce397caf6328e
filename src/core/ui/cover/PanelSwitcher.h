#pragma once

#include <string>

#include "core/ui/cover/UIElement_Game.h"
#include "core/ui/cover/UIElement_Normal.h"

/// The cover that screens change behind: two doors or, before a level, a title card with its name.
/// Each operation's actions may be absent, and are dropped if their owner has gone by then.
class PanelSwitcher final : public ComponentSingleton<PanelSwitcher> {
 public:
  Ref<UIElement_Game> uiElementGame;
  Ref<UIElement_Normal> uiElementNormal;

  /// Closes the cover and then runs `inCompleteAction`. With `autoOut` the doors open again by themselves;
  /// the title card (`isGame`) always waits for `SwitchOut`.
  void SwitchIn(Owner owner, Action inCompleteAction, bool autoOut = false, Action autoOutCompleteAction = {},
                bool isGame = false, const std::string& name = {});
  /// Opens the look that was closed and then runs `outCompleteAction`. Only the title card waits for
  /// `waitForSeconds`; the doors keep to their own least time.
  void SwitchOut(Owner owner = {}, Action outCompleteAction = {}, bool showConfirm = false,
                 bool isGame = false, float waitForSeconds = 0.5f);

  /// Whether either look is closing, closed or opening.
  bool IsUp() const;

  FIELDS(BaseBehaviour, uiElementGame, uiElementNormal)
};
