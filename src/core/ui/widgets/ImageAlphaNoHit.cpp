/*
 * Sets the alpha hit threshold of its node's image to 0.1, and does nothing without an image.
 */
#include "core/ui/widgets/ImageAlphaNoHit.h"

REGISTER_TYPE(ImageAlphaNoHit);

void ImageAlphaNoHit::OnCreate() {
  constexpr float kThreshold = 0.1f;
  if (auto* image = node().GetComponent<Image>()) image->alphaHitThreshold = kThreshold;
}
