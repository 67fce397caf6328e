/*
 * Gives each test a folder of its own, bakes it in process and reads entries back from the zipped
 * bundles.
 */
#include "tests/bake/Workshop.h"

#include <zip.h>

#include <cstdlib>

#include "bake/Bake.h"
#include "bake/core/Files.h"
#include "bake/core/Owned.h"

namespace bake {
namespace {

std::string MakeTemporaryFolder() {
  // mkdtemp replaces the X's in place, so afterwards the string holds the real folder name.
  std::string pattern = testing::TempDir() + "bake-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

}  // namespace

Workshop::Workshop() : root(MakeTemporaryFolder()) {}

Workshop::~Workshop() { remove_all(root); }

void Workshop::Write(const std::string& file, std::string_view text) const {
  WriteFile(content / file, text);
}

Workshop::Outcome Workshop::Bake() const {
  // A fresh project for each bake means that what carries over is what lies on disk.
  Project project(content, cache);
  Compile(project);
  // Writing comes before the report and the job count are read, so both take in what happens
  // during it.
  const int written =
      project.diagnostics.ErrorCount() == 0 ? project.distribution.Write(dist, project.jobs) : 0;
  return {project.diagnostics.Report(), project.jobs.JobsRun(), written};
}

std::string Workshop::Entry(const std::string& name, const std::string& bundle) const {
  const auto zip = Owned(zip_open((dist / bundle).c_str(), ZIP_RDONLY, nullptr), zip_discard);
  zip_stat_t stat;
  if (!zip || zip_stat(zip.get(), name.c_str(), 0, &stat) != 0) throw std::runtime_error("no entry " + name);
  std::string bytes(stat.size, '\0');
  // The opened entry lives until the end of this statement, long enough for the read.
  zip_fread(Owned(zip_fopen(zip.get(), name.c_str(), 0), zip_fclose).get(), bytes.data(), bytes.size());
  return bytes;
}

}  // namespace bake
