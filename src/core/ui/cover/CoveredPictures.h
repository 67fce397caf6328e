#pragma once

#include "platform/scene/Routine.h"

/// What the cover tells the screen. While it is closed, frames may leave out pictures that are still being
/// decoded and uploaded, and it opens only once the screen has them all: the cover waits for them, not a
/// frame.
namespace CoveredPictures {

void Closed();
void Opening();
/// Until the screen has shown every picture under the cover, or a few seconds have passed.
Routine AwaitReady();

}  // namespace CoveredPictures
