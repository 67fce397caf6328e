#pragma once

#include <vector>

#include "games/BaseLevelGameManager.h"
#include "games/config/LevelConfigs.h"
#include "games/levels/jigsaw/JigsawItem.h"

/// The level in which pieces of a picture are swapped, two at a time, until each is back in its place.
class JigsawGameManager final : public BaseLevelGameManager<JigsawLevelConfig>,
                                private JigsawItem::IJigsawItemListener {
 public:
  Ref<Node> content;
  Ref<Label> tvTarget;

  /// The pieces that are not yet home.
  const std::vector<Ref<JigsawItem>>& items() const { return _jigsawItems; }

 private:
  Routine OnInit() override;
  void OnEnter() override;

  void OnShuffled() override;
  void OnSelected(JigsawItem& item) override;
  void OnUnselected(JigsawItem& item) override;
  void OnSuccess(JigsawItem& item) override;
  void OnError(JigsawItem& item, bool isAllWrong) override;

  void SetupItem(Node& pieces);
  void ShuffleItem();
  void UpdateTarget();
  void ChangePosition();

  std::vector<Ref<JigsawItem>> _jigsawItems;
  std::vector<Ref<JigsawItem>> _selectedList;
  bool _start = false;

  FIELDS(BaseLevelGameManager, content, tvTarget)
};
