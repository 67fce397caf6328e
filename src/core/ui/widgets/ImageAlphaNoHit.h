#pragma once

#include "core/Singletons.h"

/// Lets touches through the transparent pixels of its node's image.
class ImageAlphaNoHit final : public BaseBehaviour {
 protected:
  void OnCreate() override;
};
