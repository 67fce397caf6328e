#pragma once

#include "bake/cases/CaseArt.h"

namespace bake {

/// Reports pictures of one looking-same stage that a player could not tell apart, such as a round thing and
/// its mirror image or a grey thing and its recolouring.
void CheckLookAlikes(const Case& checked, CaseArt& art, JobRunner& jobs);

}  // namespace bake
