#pragma once

#include "core/Singletons.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"

/// The hint button. A hint costs a bulb or a video; left alone, the button calls attention to itself.
class UIElement_Tip final : public BaseBehaviour, public DragHandler {
 public:
  /// Goes before the position that its clicks are reported under.
  std::string clickTag;
  Ref<Image> ivProgress;
  Ref<Button> btTip;
  Ref<Label> tvTip;
  Ref<Animator> animTip;

  // Each of these keeps the button from calling attention to itself, as does having no targets left.
  bool isTutorial = false;
  bool isCover = false;
  bool hasClueInTip = false;
  bool clickClue = false;
  int clueCount = 1;

  /// The game's hint provider. It calls the action it is given when it does show a hint.
  Signal<const Action&> OnTip;
  /// While set, the next click runs it and is free.
  Action tutorialClickListener;

  /// Fills up and then takes clicks: when play begins, and when the hinted target has been found.
  void Show();
  void Filed() { Show(); }
  void Hide();
  void ClickTip();
  /// Sends a spark to a world position.
  void PlayTrailLine(Vec2 targetPosition, Action onComplete);
  void RestoreParentAndSiblingIndex();
  void SetTutorialClickListener(Action action) { tutorialClickListener = std::move(action); }

  /// Keeps a drag that starts here from moving the picture.
  void OnDrag(const PointerEvent&) override {}

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate(float seconds) override;

 private:
  /// Idle seconds before it calls attention to itself: at first, and after any touch.
  static constexpr float kFirstIdleTime = 8;
  static constexpr float totalTime = 4;

  void GiveTip();
  void Relabel(int bulbs);
  Routine Attract();

  float intervalTips = kFirstIdleTime;
  Activity _attractLoop;
  Sequence showSequence;
  Ref<Node> parent;
  int siblingIndex = 0;

  FIELDS(BaseBehaviour, clickTag, ivProgress, btTip, tvTip, animTip, isCover)
};
