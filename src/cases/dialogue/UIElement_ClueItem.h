#pragma once

#include "cases/content/ClueConfig.h"
#include "core/ui/BaseUIElement.h"
#include "platform/anim/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// The card of a clue that is being talked about.
class UIElement_ClueItem final : public BaseUIElement {
 public:
  /// What moves; the card's own node keeps its place in the row.
  Ref<Node> content;
  Ref<Image> ivClue;
  Ref<Label> tvClue;

  void Init(Ref<ClueConfig> clueConfig);
  void UpdateElement() override;
  /// `index` is its turn among the cards that move.
  void SwitchIn(int index, Action completeAction);
  void SwitchOut(int index, Action completeAction);
  void PlayBounce(bool isUp);

 private:
  void Slide(int turn, float toX, Action completeAction);

  Ref<ClueConfig> _clueConfig;
  Sequence _bounceSequence;

  FIELDS(BaseUIElement, content, ivClue, tvClue)
};
