#pragma once

#include <string>

#include "core/Singletons.h"
#include "platform/ui/Painter.h"

/// Corrects the colours of the whole picture while its node is shown.
class RenderImage final : public BaseBehaviour {
 public:
  /// The name of the effect. The renderer has one, which takes "_Brightness", "_Saturation" and "_Contrast".
  std::string shader;
  float brightness = 1;
  float saturation = 1;
  float contrast = 1;

  void OnPreparePaint(Painter& painter) const override;

 protected:
  void OnCreate() override;

  FIELDS(BaseBehaviour, shader, brightness, saturation, contrast)
};
