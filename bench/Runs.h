#pragma once

#include <vector>

#include "bench/Moments.h"
#include "platform/base/Json.h"

// The measurements that play the game in the benchmark's own process. Each runs in a process of its own, so
// that none inherits the memory or the warm caches of another, and gives its figures as JSON.

/// The bot's series on the headless rig, as the tests play it: {"seconds", "lastSolved", "stop",
/// "residentAfter", "peak"}.
Json TimeHeadlessSeries();

/// The bot's series in a real window, drawn as the host draws: the longest frame outside a closed cover and
/// the memory held. {"longest", "longestAt", "residentAfter": [one for each case solved], "allocatedAfter":
/// [the same], "peak", "lastSolved", "stop"}.
Json WatchPlay();

/// Frames in each chosen moment of play, first at 60 a second as the host's loop draws them: the processor
/// time of the whole process, the real time of whole frames, the processor time of our own work and the
/// overdraw; then unpaced, whole frames against a bare replay of the same draw list. {"moments": {key: {…}},
/// "window": [width, height], "lastSolved", "stop"}.
Json TimeMoments(const std::vector<Moment>& chosen);
