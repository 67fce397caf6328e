#pragma once

#include "bake/cases/Case.h"

namespace bake {

/// Reads an entry of story.yaml.
Dialogue ReadDialogue(const Yaml& yaml);

}  // namespace bake
