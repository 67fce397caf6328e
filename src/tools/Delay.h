#pragma once

#include "platform/base/Signal.h"

/// Runs deferred work on a timer thread, by the wall clock, newest first.
namespace Sablecrest::Delay {

/// Any thread may add. The first call starts the timer, which looks ten times a second.
void Add(Action action, double seconds);

}  // namespace Sablecrest::Delay
