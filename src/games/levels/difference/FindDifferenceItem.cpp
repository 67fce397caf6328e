/*
 * Makes an object in one copy a tap target that reports its area to the game manager, and hides it
 * where it is to be missing.
 */
#include "games/levels/difference/FindDifferenceItem.h"

#include "games/levels/difference/FindDifferenceGameManager.h"

void FindDifferenceItem::Init(FindDifferenceGameManager& gameManager,
                              Ref<DifferenceAreaInfo> differenceAreaInfo, bool isHide) {
  constexpr float kRightMargin = 50;
  _gameManager = &gameManager;
  _differenceAreaInfo = std::move(differenceAreaInfo);
  SetRaycastTarget(true);
  SetPaddingRaycast(kRightMargin);
  if (!isHide) return;

  _group = &GetOrAddComponent<CanvasGroup>();
  // Transparent rather than inactive, so the empty place still takes taps. The group also marks
  // the item as hidden for isHide().
  _group->SetAlpha(0);
  _findShow = node().Find("FindShow");
  if (_findShow) _findShow->SetActive(false);
}

void FindDifferenceItem::OnAnimComplete() {
  if (_findShow) _findShow->SetActive(true);
}

void FindDifferenceItem::OnPointerClick(const PointerEvent& event) {
  _gameManager->OnClickItem(*_differenceAreaInfo, event.position);
}
