#pragma once

#include "core/ui/widgets/PulsingBadge.h"

/// The badge of an open level that has never been started.
class UIElement_NewLevelTip final : public PulsingBadge {};
