#pragma once

#include "games/config/LevelConfigs.h"
#include "games/levels/LevelItem.h"

class FindDifferenceGameManager;

/// A difference as one of the two pictures has it: the object, or the empty place where it belongs.
class FindDifferenceItem final : public LevelItem {
 public:
  void Init(FindDifferenceGameManager& gameManager, Ref<DifferenceAreaInfo> differenceAreaInfo, bool isHide);
  bool isHide() const { return static_cast<bool>(_group); }

  void OnFind() { SetRaycastTarget(false); }
  /// The missing object appears for its flight, and is marked as found at the end of it.
  void OnAnimStart() { _group->SetAlpha(1); }
  void OnAnimComplete();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  Ref<FindDifferenceGameManager> _gameManager;
  Ref<DifferenceAreaInfo> _differenceAreaInfo;
  /// Only where the object is missing.
  Ref<CanvasGroup> _group;
  Ref<Node> _findShow;
};
