#pragma once

#include "core/Singletons.h"

/// One of the pictures to choose from.
class LookingSameItem final : public BaseBehaviour {
 public:
  Ref<Image> image;
  /// The node that carries the button. Hiding it leaves the other pictures in their places.
  Ref<Node> transform;

  Ref<Button> GetButton() const { return transform->GetComponent<Button>(); }

  FIELDS(BaseBehaviour, image, transform)
};
