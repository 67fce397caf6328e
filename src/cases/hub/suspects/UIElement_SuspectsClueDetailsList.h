/*
 * Declares the paged list of dossiers, which holds the current page's index and the running scroll
 * animation.
 */
#pragma once

#include "cases/hub/CardList.h"
#include "cases/hub/suspects/UIElement_SuspectsClueDetailsItem.h"
#include "platform/anim/Sequence.h"

/// The dossiers of the suspects that the player has met, one to a page.
class UIElement_SuspectsClueDetailsList final : public ScrollingCardList, public SuspectRequests {
 public:
  std::vector<Ref<UIElement_SuspectsClueDetailsItem>> suspectsClueDetailsItemList;
  Ref<Template> suspectsClueDetailsItemPrefab;
  Ref<Button> btPrevious, btNext;
  Signal<> OnClose;

  void Init();
  void SetData(const std::vector<Ref<SuspectsClue>>& list);
  void UpdateData(const std::vector<Ref<SuspectsClue>>& list);
  void UpdateElement() override;
  void ScrollToId(const std::string& id);
  // `index` must be that of an existing dossier, as it is looked up with `at`. Without `anim` the
  // scroll is finished at once.
  void ScrollToIndex(int index, bool anim);

 private:
  void ClickPrevious();
  void ClickNext();
  // Gives -1 for an empty list. The cast comes before the subtraction, which would wrap round in
  // an unsigned size.
  int LastIndex() const { return static_cast<int>(suspectsClueDetailsItemList.size()) - 1; }

  /// The dossier on show.
  int _index = 0;
  Sequence _turn;

  FIELDS(ScrollingCardList, suspectsClueDetailsItemPrefab, btPrevious, btNext)
};
