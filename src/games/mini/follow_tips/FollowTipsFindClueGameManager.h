#pragma once

#include <vector>

#include "games/BaseMiniGameManager.h"
#include "games/config/MiniGameConfig.h"
#include "games/mini/follow_tips/FollowTipsFindClueItem.h"

/// The dusting tray: cells are sought one after another, and every wrong one points toward the right one.
class FollowTipsFindClueGameManager final : public BaseMiniGameManager<FollowTipsFindClueConfig> {
 public:
  static constexpr int GRID_WIDTH = 10;
  static constexpr int GRID_HEIGHT = 6;

  Ref<Sprite> leftSprite, rightSprite, topSprite, bottomSprite;
  Ref<Template> followTipsFIndClueItemPrefab;
  Ref<Node> gridLayout;
  Ref<Label> textSchedule;

  /// Row by row from the top left.
  const std::vector<Ref<FollowTipsFindClueItem>>& items() const { return _items; }
  const FollowTipsFindClueItem& soughtItem() const { return *_items[_cluePositionList.at(_schedule)]; }

 private:
  Routine OnInit() override;
  void ClickItem(FollowTipsFindClueItem& item);
  void FindItem(FollowTipsFindClueItem& item);
  /// For a cell so many columns and rows from the sought one.
  Ref<Sprite> ChooseArrow(Vec2 offset) const;
  void ShowSchedule(int found);

  std::vector<Ref<FollowTipsFindClueItem>> _items;
  /// Indices into `_items`, in the order they are sought.
  std::vector<int> _cluePositionList;
  /// Which of them is sought now.
  int _schedule = 0;

  FIELDS(BaseMiniGameManager, leftSprite, rightSprite, topSprite, bottomSprite, followTipsFIndClueItemPrefab,
         gridLayout, textSchedule)
};
