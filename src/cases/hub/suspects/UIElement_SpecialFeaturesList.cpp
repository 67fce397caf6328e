/*
 * Narrows its own copy of the suspect's features to those whose ids CaseClueManager lists as
 * owned, then rebuilds the cards from what is left.
 */
#include "cases/hub/suspects/UIElement_SpecialFeaturesList.h"

#include <algorithm>

#include "cases/progress/CaseClueManager.h"

REGISTER_TYPE(UIElement_SpecialFeaturesList);

void UIElement_SpecialFeaturesList::SetData(std::vector<Ref<SpecialFeatures>> list) {
  const auto known = CaseClueManager::Instance()->GetOwnedSpecialFeaturesIdList();
  std::erase_if(list, [&](const auto& feature) { return std::ranges::count(known, feature->Id()) == 0; });
  Rebuild(specialFeaturesItemList, *specialFeaturesItemPrefab, list);
}
