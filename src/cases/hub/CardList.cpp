/*
 * Pads a list with empty slots and passes scrolling on.
 */
#include "cases/hub/CardList.h"

#include "core/ui/widgets/ScrollViewExtension.h"

// Counts on from `Rebuild`: 4 cards and a target of 6 add 2 slots, 7 cards add none.
void CardList::AddSlotsUpTo(int cellCount, const Template& slot) {
  for (; _cellCount < cellCount; ++_cellCount) slot.Instantiate(*content);
}

void ScrollingCardList::Focus(const Component& card, Action action) {
  ScrollViewExtension::Focus(this, *scrollRect, card.node(), std::move(action));
}
