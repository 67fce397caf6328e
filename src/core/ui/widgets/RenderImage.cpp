/*
 * Hands its three values to the painter before painting. The shader's name only switches this on,
 * by not being empty.
 */
#include "core/ui/widgets/RenderImage.h"

REGISTER_TYPE(RenderImage);

void RenderImage::OnCreate() {
  if (shader.empty()) Log::Info("Shader为空");
}

void RenderImage::OnPreparePaint(Painter& painter) const {
  if (!shader.empty()) painter.SetGrade({brightness, saturation, contrast});
}
