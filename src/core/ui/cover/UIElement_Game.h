#pragma once

#include <string>

#include "core/ui/cover/UIElement_ConfirmContent.h"
#include "platform/anim/Animator.h"

/// The cover's title card, which names the level about to start. Its clips "In" and "Out" end with the events
/// "InCompleteEvent" and "OutCompleteEvent".
class UIElement_Game final : public BaseBehaviour {
 public:
  Ref<UIElement_ConfirmContent> uiElementConfirmContent;
  Ref<Label> tvName;
  /// All that shows and takes touches; active from "In" until "Out" has ended.
  Ref<Node> card;

  void SwitchIn(const std::string& name, Action inCompleteAction);
  Routine SwitchOut(Action outCompleteAction, bool showConfirm, float waitForSeconds);
  void InCompleteEvent();
  void OutCompleteEvent();
  bool IsUp() const { return card->active(); }

 protected:
  void OnCreate() override;

 private:
  void Open();

  Ref<Animator> _animator;
  Action _inCompleteAction;
  Action _outCompleteAction;

  FIELDS(BaseBehaviour, uiElementConfirmContent, tvName, card)
};
