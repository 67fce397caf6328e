#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/core/JobRunner.h"
#include "bake/package/Bundle.h"

namespace bake {

/// Everything one bake ships: the package beside the game and the tree that its online services read.
class Distribution {
 public:
  /// What the game loads by resource path.
  Bundle& Resources() { return _resources; }
  /// A bundle inside the package, made on first use.
  Bundle& Shipped(const std::string& name) { return _shipped[name]; }
  /// A bundle that is downloaded on demand, made on first use.
  Bundle& Pack(const std::string& name) { return _packs[name]; }

  /// A loose file; `path` is relative to the output folder.
  void AddFile(const std::string& path, Blob blob);
  /// A large file of this machine, copied when its size or date differs.
  void AddCopy(const std::string& path, std::filesystem::path source);

  /// Brings `folder` up to date, running only the jobs of what changed, and removes what is no longer
  /// shipped. Returns how many bundles were rewritten; none is when a job fails.
  int Write(const std::filesystem::path& folder, JobRunner& jobs) const;

 private:
  Bundle _resources;
  std::map<std::string, Bundle> _shipped;
  std::map<std::string, Bundle> _packs;
  std::map<std::string, Blob> _files;
  std::map<std::string, std::filesystem::path> _copies;
};

}  // namespace bake
