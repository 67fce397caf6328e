#pragma once

#include "bench/Desktop.h"
#include "platform/base/Json.h"

// The measurements of the real executable on the desktop.

/// Launch to first frame of the game and of a bare window of the same size, in turns: {"game": [seconds…],
/// "bare": [seconds…], "bareMemory"}. The game's player is a returning one.
Json TimeLaunches(const Desktop& desktop);

/// The game's share of a core on its home screen once that is still, and then hidden: {"still", "hidden",
/// "hiddenHow"}.
Json MeasureIdle(const Desktop& desktop);
