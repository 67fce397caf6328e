#pragma once

#include <string>
#include <vector>

#include "games/BaseMiniGameManager.h"
#include "games/config/MiniGameConfig.h"
#include "games/mini/splicing/SplicingFragmentsItem.h"

/// Mending a torn picture by dragging its fragments together.
class SplicingFragmentsGameManager final : public BaseMiniGameManager<SplicingFragmentsConfig> {
 public:
  /// The table that the fragments lie on.
  Ref<Node> content;
  /// The last snap of a fragment to its neighbour.
  Sequence activeTweenerCore;

  const std::vector<Ref<SplicingFragmentsItem>>& items() const { return _splicingFragmentsItems; }
  /// Shows the seam between two fragments, if they have one.
  static void ShowLinkBlock(const Node& first, const Node& second);
  /// Two fragments have been joined.
  void ItemLinkSuccess();

 private:
  Routine OnInit() override;
  void OnEnter() override;
  std::string GetFindClueTitleKey() const override { return "ui/find_clue/title_restore"; }

  void LoadLevelObj();
  void SetupItems();
  void SetupLinkBlock(Node& block);
  void RandomItemPos();

  Ref<Node> _levelObj;
  std::vector<Ref<SplicingFragmentsItem>> _splicingFragmentsItems;

  FIELDS(BaseMiniGameManager, content)
};
