/*
 * Lays out a grid of 10 by 6 cells and draws the list of cells to be sought in it. A click either
 * finds the sought cell, which moves the search on to the next entry, or marks the clicked cell
 * with an arrow toward it.
 */
#include "games/mini/follow_tips/FollowTipsFindClueGameManager.h"

#include "core/Utils.h"

REGISTER_TYPE(FollowTipsFindClueGameManager);

Routine FollowTipsFindClueGameManager::OnInit() {
  for (int row = 0; row < GRID_HEIGHT; ++row) {
    for (int column = 0; column < GRID_WIDTH; ++column) {
      auto& item = followTipsFIndClueItemPrefab->Instantiate<FollowTipsFindClueItem>(*gridLayout);
      item.position = Vec2(column, row);
      item.button->onClick.Connect(this, [this, &item] { ClickItem(item); });
      _items.emplace_back(&item);
    }
  }
  // The draws are indices into _items, which was filled row by row: 23 is the cell in row 2,
  // column 3.
  _cluePositionList = Utils::GetRandoms(miniGameConfig->clueCount, GRID_WIDTH * GRID_HEIGHT);
  ShowSchedule(0);
  StartGame();
  co_return;
}

void FollowTipsFindClueGameManager::ClickItem(FollowTipsFindClueItem& item) {
  const Vec2 sought = soughtItem().position;
  if (item.position == sought) return FindItem(item);
  // A cell that already shows an arrow or a clue keeps it, so clicking again can't draw a
  // different arrow.
  if (item.status() != FindItemStatus::normal) return;
  Log::Info(
      fmt::format("cell: ({}, {})  sought: ({}, {})", item.position.x, item.position.y, sought.x, sought.y));
  item.Show(FindItemStatus::find, ChooseArrow(item.position - sought));
}

void FollowTipsFindClueGameManager::FindItem(FollowTipsFindClueItem& item) {
  item.Show(FindItemStatus::success, miniGameConfig->clueSprite);
  ShowSchedule(_schedule + 1);
  if (_schedule + 1 == std::ssize(_cluePositionList)) {
    OnComplete();
    OnGameComplete();
    Log::Info("完成");
    return;
  }
  // Advanced only while another clue is left, so that soughtItem() stays within the list. The
  // arrows are then wiped, as they point to the cell just found.
  ++_schedule;
  for (const auto& other : _items) {
    if (other->status() != FindItemStatus::success) other->Clear();
  }
}

Ref<Sprite> FollowTipsFindClueGameManager::ChooseArrow(Vec2 offset) const {
  // A cell off in both directions gets either arrow by a coin toss. For a click at (7, 2) with (4,
  // 2) sought, the offset is (3, 0), so the arrow points left.
  const bool horizontal = offset.x != 0 && (offset.y == 0 || app().random().Below(2) == 0);
  if (horizontal) return offset.x > 0 ? leftSprite : rightSprite;
  return offset.y >= 0 ? topSprite : bottomSprite;
}

void FollowTipsFindClueGameManager::ShowSchedule(int found) {
  textSchedule->SetText(fmt::format("{}/{}", found, _cluePositionList.size()));
}
