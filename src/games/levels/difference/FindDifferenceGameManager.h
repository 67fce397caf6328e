#pragma once

#include <vector>

#include "games/BaseLevelGameManager.h"
#include "games/GestureController.h"
#include "games/hud/UIElement_Tip.h"
#include "games/levels/difference/FindDifferenceItem.h"

/// The level that shows a picture twice, with some objects missing from one copy or the other.
class FindDifferenceGameManager final : public BaseLevelGameManager<FindDifferenceLevelConfig> {
 public:
  /// An area as the two copies have it. Both items are absent when the picture lacks its object.
  struct Difference {
    Ref<DifferenceAreaInfo> info;
    bool hiddenInFirst = false;
    Ref<FindDifferenceItem> visible;
    Ref<FindDifferenceItem> hidden;
  };

  /// The frames of the two copies, the band that holds them and the line between them.
  Ref<Node> content1;
  Ref<Node> content2;
  Ref<Node> center;
  Ref<Image> ivLine;
  Ref<Label> tvProgress;
  Ref<GestureController> gestureController;
  Ref<UIElement_Tip> uiElementTip;

  /// Those not yet tapped.
  const std::vector<Difference>& differences() const { return _differences; }
  void OnClickItem(const DifferenceAreaInfo& info, Vec2 screenPosition);

 private:
  Routine OnInit() override;
  void OnEnter() override;

  void InitDataList();
  void SetupFindDifferenceItem(Difference& difference);
  void CloseBand();
  void BeginPlay();
  void SetupGestureController();

  void PlayFindItemAnim(FindDifferenceItem& visible, FindDifferenceItem& hidden);
  void OnFindItemAnimComplete();
  void UpdateFindTarget();
  void ClickError(Vec2 screenPosition) { OnClickError(screenPosition, true); }
  void RandomTip(const Action& clickIt);
  void TipDifferenceAreaInfo(const Difference& difference, const Action& clickIt);

  Ref<Node> _levelObj1;
  Ref<Node> _levelObj2;
  std::vector<Difference> _differences;
  int _count = 0;
  /// Those whose flight has ended.
  int _findCount = 0;
  float _defContentDeltaY = 0;

  FIELDS(BaseLevelGameManager, content1, content2, tvProgress, gestureController, center, ivLine,
         uiElementTip)
};
