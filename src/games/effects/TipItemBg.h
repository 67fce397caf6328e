#pragma once

#include "core/Singletons.h"
#include "platform/Engine.h"

/// Two glows that take turns spreading behind a hinted object, until the effect is destroyed.
class TipItemBg final : public BaseBehaviour {
 public:
  Ref<Image> image1;
  Ref<Image> image2;

 protected:
  void OnCreate() override;

 private:
  /// Hides the glow and gives its loop.
  Sequence Spread(Image& glow);

  FIELDS(BaseBehaviour, image1, image2)
};
