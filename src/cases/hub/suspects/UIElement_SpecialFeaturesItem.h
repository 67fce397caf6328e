/*
 * Declares the card that Init fills from one feature; the base TipCard supplies the rest of it.
 */
#pragma once

#include "cases/content/Person.h"
#include "cases/hub/suspects/TipCard.h"
#include "platform/ui/Image.h"

/// A special feature in a dossier.
class UIElement_SpecialFeaturesItem final : public TipCard {
 public:
  Ref<Image> ivSpecialFeatures;

  void Init(const Ref<SpecialFeatures>& feature);

  FIELDS(TipCard, ivSpecialFeatures)
};
