#include "core/ui/widgets/PulsingBadge.h"

/// The badge of a clue that has been found and not yet unlocked.
class UIElement_NewClueTip final : public PulsingBadge {};

REGISTER_TYPE(UIElement_NewClueTip);
