/*
 * Creates a card per level, passes on unlock and novelty updates, and keeps the selection to one
 * card.
 */
#include "cases/hub/scene/UIElement_LevelList.h"

#include "cases/progress/CaseRules.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"

REGISTER_TYPE(UIElement_LevelList);

namespace {

// New until the level's id is in the stored list of started levels.
bool IsNew(const LevelConfig& level) {
  return !PrefsUtil::HasStringListValue(PrefsKeys::StartLevel, level.Id());
}

}  // namespace

void UIElement_LevelList::Init(const LevelList& levelList) {
  int index = 0;
  Rebuild(levelItemList, *levelItemPrefab, levelList.list,
          [&](UIElement_LevelItem& card, const Ref<LevelConfig>& level) {
            card.Init(index, GetUnlockState(index, *level), IsNew(*level), level);
            card.onItemSelected.Connect(this, [this](int selected) { ItemSelected(selected); });
            // Advances after the card is set up, so the first gets 0 and each index matches its
            // place in `levelItemList`.
            ++index;
          });
}

void UIElement_LevelList::UpdateData() {
  for (const auto& card : levelItemList) {
    card->UpdateData(GetUnlockState(card->index, *card->levelConfig), IsNew(*card->levelConfig));
  }
}

bool UIElement_LevelList::GetUnlockState(int index, const LevelConfig& levelConfig) {
  return CaseRules::IsLevelUnlocked(index, levelConfig);
}

void UIElement_LevelList::ItemSelected(int index) {
  // The old card gives way first: with 2 selected and 5 tapped, card 2 compares 5 with its own
  // index and deselects, then card 5 is selected. At -1 there is none to deselect.
  if (_selectedIndex >= 0) levelItemList[_selectedIndex]->UpdateSelectedIndex(index);
  _selectedIndex = index;
  levelItemList[index]->SetSelected(true);
}
