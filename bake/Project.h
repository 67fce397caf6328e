#pragma once

#include <filesystem>

#include "bake/art/SvgLibrary.h"
#include "bake/core/ContentFolder.h"
#include "bake/core/JobRunner.h"
#include "bake/package/Distribution.h"
#include "bake/text/TranslationTable.h"
#include "bake/ui/TemplateLibrary.h"

namespace bake {

/// What the compilers of one bake share: the content with its libraries going in, the distribution coming
/// out.
struct Project {
  Project(const std::filesystem::path& contentFolder, const std::filesystem::path& cacheFolder);

  Diagnostics diagnostics;
  ContentFolder content;
  JobRunner jobs;
  /// Props and furniture.
  SvgLibrary art;
  TemplateLibrary templates;
  TraditionalConverter traditional;
  /// The texts of the resources: those of text/, and whatever the compilers add.
  TranslationTable texts;
  Distribution distribution;
};

}  // namespace bake
