/*
 * Fills the card from one feature, with its icon's sprite and its labels' keys.
 */
#include "cases/hub/suspects/UIElement_SpecialFeaturesItem.h"

REGISTER_TYPE(UIElement_SpecialFeaturesItem);

void UIElement_SpecialFeaturesItem::Init(const Ref<SpecialFeatures>& feature) {
  ivSpecialFeatures->SetSprite(feature->icon);
  tvName->SetKey(feature->desc);
  tvTip->SetKey(feature->desc);
}
