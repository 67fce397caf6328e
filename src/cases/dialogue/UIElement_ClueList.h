#pragma once

#include <vector>

#include "cases/dialogue/UIElement_ClueItem.h"
#include "platform/assets/Template.h"

/// The clue cards that go with a line of dialogue.
class UIElement_ClueList final : public BaseUIElement {
 public:
  Ref<Node> content;
  Ref<Template> clueItemPrefab;

  /// Slides new cards in, one after another; `completeAction` runs when the last has arrived.
  void SetData(const std::vector<Ref<ClueConfig>>& clueConfigList, Action completeAction);
  /// Slides the cards out, the last first.
  void PlayBackward(Action completeAction);
  void UpdateElement() override {}

 private:
  int CardCount() const { return static_cast<int>(_clueItemList.size()); }

  std::vector<Ref<UIElement_ClueItem>> _clueItemList;

  FIELDS(BaseUIElement, content, clueItemPrefab)
};
