/*
 * Narrows the painter's clip before anything of the node is painted, and answers touches by its
 * rectangle.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/Painter.h"

REGISTER_TYPE(Mask);

void Mask::OnPreparePaint(Painter& painter) const { painter.ClipToRect(); }

Component::Touch Mask::TestTouch(Vec2 point, const Rect& rect) const {
  return rect.Contains(point) ? Touch::Ignores : Touch::KeepsOut;
}
