#pragma once

#include "cases/content/LevelConfig.h"
#include "cases/hub/scene/UIElement_NewLevelTip.h"
#include "core/ui/widgets/RatingBar.h"

/// A level's card: locked, or open with its stars and, once selected, the button that pays and starts it.
class UIElement_LevelItem final : public BaseUIElement {
 public:
  Ref<Image> bgImage, bgBlurImage, ivLock;
  Ref<Button> btItem, btStart;
  Ref<Node> selectPanel, lockPanel, ratingLayout, lightningContent, bottomContent;
  /// Invites a tap while the card is open but not selected.
  Ref<Node> selectNote;
  Ref<Label> tvLightning, tvName, tvDistanceNextStarScore;
  Ref<RatingBar> ratingBar;
  Ref<UIElement_NewLevelTip> uiElementNewLevelTip;

  /// Its position in the list.
  int index = 0;
  Ref<LevelConfig> levelConfig;
  bool selected = false;
  bool unlocked = false;
  int star = 0;
  /// With the card's index.
  Signal<int> onItemSelected;

  void Init(int position, bool isUnlocked, bool newLevel, Ref<LevelConfig> level);
  /// Plays the unlock animation first when the level has just opened, and is ignored while that runs.
  void UpdateData(bool isUnlocked, bool newLevel);
  void UpdateElement() override;
  void SetSelected(bool value);
  void UpdateSelectedIndex(int selectedIndex) { SetSelected(selectedIndex == index); }
  /// Selects the card and presses its start button.
  void actiontAuto();

 protected:
  void OnHide() override { selected = false; }

 private:
  void Apply(bool isUnlocked, bool newLevel);
  void GetData();
  void PlayUnlockAnim(Action onComplete);
  void ClickItem();
  void ClickStart();
  void OpenLevel();

  bool _newLevel = false;
  float _starProgress = 0;
  int _distanceNextStarScore = 0;
  Sequence _unlockSequence;

  FIELDS(BaseUIElement, bgImage, bgBlurImage, ivLock, btItem, btStart, selectPanel, lockPanel, ratingLayout,
         lightningContent, bottomContent, selectNote, tvLightning, tvName, tvDistanceNextStarScore, ratingBar,
         uiElementNewLevelTip)
};
