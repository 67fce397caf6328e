#pragma once

#include "core/ui/cover/UIElement_ConfirmContent.h"

/// The cover's two doors, which slide in from the top and the bottom and meet in the middle.
class UIElement_Normal final : public BaseBehaviour {
 public:
  static constexpr float InAnimTime = 0.5f;
  static constexpr float OutAnimTime = 0.25f;
  /// The least time that the doors stay closed.
  static constexpr float MinIntervalTime = 0.5f;

  /// Takes every touch while the doors are not fully open.
  Ref<Image> raycastImage;
  Ref<Node> topPanel;
  Ref<Node> bottomPanel;
  Ref<UIElement_ConfirmContent> uiElementConfirmContent;

  void SwitchIn(Action action, bool autoOut, Action autoOutAction);
  Routine SwitchOut(Action action, bool showConfirm);
  bool IsUp() const { return raycastImage->raycastTarget; }

 protected:
  void OnCreate() override;

 private:
  void Open(Action action);

  float _outTopPanelAnchorPosY = 0;
  float _outBottomPanelAnchorPosY = 0;
  /// The game time at which the doors last met.
  double _inTime = -MinIntervalTime;
  Sequence _closing;
  Sequence _opening;

  FIELDS(BaseBehaviour, raycastImage, topPanel, bottomPanel, uiElementConfirmContent)
};
