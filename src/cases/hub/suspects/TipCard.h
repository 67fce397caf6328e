#pragma once

#include "core/ui/BaseUIElement.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"

/// Base of the small cards that describe themselves in a tip for as long as they are held.
class TipCard : public BaseUIElement, public PressHandler {
 public:
  Ref<Label> tvName, tvTip;
  /// Stays in line with the card.
  Ref<Node> tipContent;
  /// The part of the tip that gives way to the edges of the screen.
  Ref<Node> bubble;

  void OnPointerDown(const PointerEvent& event) override;
  void UpdateElement() override {}

 protected:
  virtual void HideTip() { tipContent->SetActive(false); }
  void OnUpdate(float seconds) override;
  void OnHide() override { tipContent->SetActive(false); }

 private:
  void FollowCard();

  FIELDS(BaseUIElement, tvName, tvTip, tipContent, bubble)
};
