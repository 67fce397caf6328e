#pragma once

#include "cases/content/ClueConfig.h"
#include "cases/hub/suspects/TipCard.h"
#include "platform/base/Signal.h"
#include "platform/ui/Image.h"

/// A piece of evidence. Its tip is lifted out of the list, to be drawn over the whole page.
class UIElement_PrisonerClueItem final : public TipCard {
 public:
  Ref<Image> ivClue;
  Ref<PrisonerClue> prisonerClue;
  Signal<> onDown;

  void Init(Ref<PrisonerClue> clue);
  void OnPointerDown(const PointerEvent& event) override;

 protected:
  void HideTip() override;

 private:
  Ref<Node> _tipParent;

  FIELDS(TipCard, ivClue)
};
