#pragma once

#include "bake/cases/CaseArt.h"

namespace bake {

/// Declares everything that a case's bundle and voice packs hold. It goes through a faulty case as well, so
/// that the faults of its art are reported with the others.
void WriteCase(const Case& written, CaseArt& art, Project& project);

}  // namespace bake
