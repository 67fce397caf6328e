#pragma once

#include "core/Singletons.h"
#include "platform/Engine.h"

/// The two rings that spread behind a find, and destroy themselves.
class ClickSuccessTipBg final : public BaseBehaviour {
 public:
  Ref<Image> image1;
  Ref<Image> image2;

 protected:
  void OnCreate() override;

  FIELDS(BaseBehaviour, image1, image2)
};
