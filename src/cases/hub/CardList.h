#pragma once

#include <vector>

#include "core/ui/BaseUIElement.h"
#include "platform/assets/Template.h"
#include "platform/base/Signal.h"
#include "platform/ui/ScrollView.h"

/// Base of the hub's lists of clues: a card for each, and then empty slots for what is still to be found.
class CardList : public BaseUIElement {
 public:
  Ref<Node> content;
  /// Says what will come here, while there is no card.
  OptionalRef<Node> emptyNote;

  void UpdateElement() override {}

 protected:
  /// Replaces all that the list holds with a card for each item, which `setUp(card, item)` fills in.
  template <class Card, class Item, class SetUp>
  void Rebuild(std::vector<Ref<Card>>& cards, const Template& prefab, const std::vector<Ref<Item>>& items,
               SetUp setUp) {
    content->DestroyChildren();
    cards.clear();
    for (const Ref<Item>& item : items) {
      cards.emplace_back(&prefab.Instantiate<Card>(*content));
      setUp(*cards.back(), item);
    }
    _cellCount = static_cast<int>(cards.size());
    if (emptyNote) emptyNote->SetActive(cards.empty());
  }
  template <class Card, class Item>
  void Rebuild(std::vector<Ref<Card>>& cards, const Template& prefab, const std::vector<Ref<Item>>& items) {
    Rebuild(cards, prefab, items, [](Card& card, const Ref<Item>& item) { card.Init(item); });
  }
  void AddSlotsUpTo(int cellCount, const Template& slot);

 private:
  int _cellCount = 0;

  FIELDS(BaseUIElement, content, emptyNote)
};

/// A list of cards that can be scrolled to one of them.
class ScrollingCardList : public CardList {
 public:
  /// The least number of cells in a page's grid.
  static constexpr int kGridCells = 6;

  Ref<ScrollView> scrollRect;

  /// Brings the card to the centre, and then runs `action`.
  void Focus(const Component& card, Action action);

  FIELDS(CardList, scrollRect)
};
