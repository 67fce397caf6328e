#pragma once

#include "bake/cases/CaseArt.h"

namespace bake {

/// Checks every case that has a case.yaml and declares its bundles, and the lists of the resources.
void CompileCases(Project& project);

/// Checks one case and declares its bundles. It is played through only if `isWellRead` and its names hold.
void CompileCase(const Case& compiled, bool isWellRead, CaseArt& art, Project& project);

}  // namespace bake
