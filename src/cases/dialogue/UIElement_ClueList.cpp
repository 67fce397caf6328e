/*
 * Replaces the row of clue cards and staggers their slides by handing each card a turn. An empty
 * list completes at once, so the caller is not left waiting.
 */
#include "cases/dialogue/UIElement_ClueList.h"

REGISTER_TYPE(UIElement_ClueList);

void UIElement_ClueList::SetData(const std::vector<Ref<ClueConfig>>& clueConfigList, Action completeAction) {
  content->DestroyChildren();
  _clueItemList.clear();
  if (clueConfigList.empty()) return Invoke(completeAction);

  for (const Ref<ClueConfig>& clue : clueConfigList) {
    _clueItemList.emplace_back(&clueItemPrefab->Instantiate<UIElement_ClueItem>(*content))->Init(clue);
  }
  // Given to the last card alone, so the bounces start together, neighbours in opposite
  // directions.
  const Action allArrived = [this, completeAction] {
    Invoke(completeAction);
    for (int i = 0; i < CardCount(); ++i) _clueItemList[i]->PlayBounce(i % 2 == 0);
  };
  for (int i = 0; i < CardCount(); ++i)
    _clueItemList[i]->SwitchIn(i, i == CardCount() - 1 ? allArrived : Action());
}

void UIElement_ClueList::PlayBackward(Action completeAction) {
  if (_clueItemList.empty()) return Invoke(completeAction);
  for (int i = 0; i < CardCount(); ++i) {
    // Of three cards, card 0 waits two turns and leaves last, so it carries the completion.
    _clueItemList[i]->SwitchOut(CardCount() - 1 - i, i == 0 ? completeAction : Action());
  }
}
