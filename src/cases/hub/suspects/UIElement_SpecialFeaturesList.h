#pragma once

#include "cases/hub/CardList.h"
#include "cases/hub/suspects/UIElement_SpecialFeaturesItem.h"

/// Those of a suspect's special features that the player knows of.
class UIElement_SpecialFeaturesList final : public CardList {
 public:
  std::vector<Ref<UIElement_SpecialFeaturesItem>> specialFeaturesItemList;
  Ref<Template> specialFeaturesItemPrefab;

  /// Takes all of the suspect's features, known or not.
  void SetData(std::vector<Ref<SpecialFeatures>> list);

  FIELDS(CardList, specialFeaturesItemPrefab)
};
