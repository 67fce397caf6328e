#pragma once

#include "cases/hub/CardList.h"
#include "cases/hub/suspects/UIElement_SuspectsClueItem.h"

/// The suspects that the player has met, with a slot for each of the others.
class UIElement_SuspectsClueList final : public ScrollingCardList, public SuspectRequests {
 public:
  std::vector<Ref<UIElement_SuspectsClueItem>> suspectsClueItemList;
  Ref<Template> suspectsClueItemPrefab;
  Ref<Template> emptySuspectsClueItemPrefab;
  /// With the suspect's id.
  Signal<const std::string&> OnClickDetails;

  void SetData(const std::vector<Ref<SuspectsClue>>& list);
  void UpdateData(const std::vector<Ref<SuspectsClue>>& list);

  FIELDS(ScrollingCardList, suspectsClueItemPrefab, emptySuspectsClueItemPrefab)
};
