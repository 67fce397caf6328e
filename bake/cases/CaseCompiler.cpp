/*
 * Takes each case through reading, checking and writing, then writes the catalogue that gathered
 * them. A case that throws is reported and the loop goes on with the next.
 */
#include "bake/cases/CaseCompiler.h"

#include "bake/cases/check/CaseChecks.h"
#include "bake/cases/check/LookAlikes.h"
#include "bake/cases/read/CaseReader.h"
#include "bake/cases/write/CaseWriter.h"
#include "bake/cases/write/Catalogue.h"

namespace bake {

void CompileCases(Project& project) {
  for (const std::string& folder : project.content.Folders("cases")) {
    if (!CaseId::FromFolderName(folder))
      project.diagnostics.Error({"cases/" + folder}, "the game has no case of this name");
  }

  Catalogue catalogue(project);
  std::optional<Portraits> portraits;
  for (CaseId id; id.number < CaseId::kCount; ++id.number) {
    if (!project.content.Exists(id.Folder() + "/case.yaml")) continue;
    if (!portraits) portraits.emplace(project.content, project.diagnostics);
    try {
      // The diagnostics are shared by all cases, so only the growth of the count tells whether
      // this one was read without errors.
      const size_t errorsBefore = project.diagnostics.ErrorCount();
      const Case compiled = ReadCase(id, project.content);
      const bool isWellRead = project.diagnostics.ErrorCount() == errorsBefore;
      CaseArt art(compiled, project, *portraits);
      CompileCase(compiled, isWellRead, art, project);
      catalogue.Add(compiled, art);
    } catch (const ContentError& error) {
      project.diagnostics.Error(error.where, error.what());
    }
  }
  catalogue.Write();
}

void CompileCase(const Case& compiled, bool isWellRead, CaseArt& art, Project& project) {
  Diagnostics& diagnostics = project.diagnostics;
  const size_t errorsBefore = diagnostics.ErrorCount();
  CheckStructure(compiled, diagnostics);
  // The evidence and progress checks follow names through the case, so they wait until reading and
  // structure have added no error. Look-alikes are checked and bundles declared either way.
  if (isWellRead && diagnostics.ErrorCount() == errorsBefore) {
    CheckEvidence(compiled, diagnostics);
    CheckProgress(compiled, diagnostics);
  }
  CheckLookAlikes(compiled, art, project.jobs);
  WriteCase(compiled, art, project);
}

}  // namespace bake
