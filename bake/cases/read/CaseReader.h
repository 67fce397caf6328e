#pragma once

#include "bake/cases/Case.h"
#include "bake/core/ContentFolder.h"

namespace bake {

/// Reads a case's case.yaml and story.yaml with the team, reporting what is ill-formed and keeping the rest.
Case ReadCase(CaseId id, const ContentFolder& content);

}  // namespace bake
