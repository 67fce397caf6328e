/*
 * Multiplies the painter's alpha by the group's own when painting is prepared.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/Painter.h"

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::OnPreparePaint(Painter& painter) const { painter.MultiplyAlpha(_alpha); }
