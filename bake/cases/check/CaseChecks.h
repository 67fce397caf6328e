#pragma once

#include "bake/cases/Case.h"

namespace bake {

/// Reports names that mean nothing, and dialogues and levels used in ways that the game cannot play.
void CheckStructure(const Case& checked, Diagnostics& diagnostics);

/// Reports evidence that misses a culprit or fits someone innocent as well.
void CheckEvidence(const Case& checked, Diagnostics& diagnostics);

/// Plays a structurally sound case through, and reports what is never reached or cannot be paid for.
void CheckProgress(const Case& checked, Diagnostics& diagnostics);

}  // namespace bake
