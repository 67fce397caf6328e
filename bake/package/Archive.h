#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/core/JobRunner.h"

namespace bake {

/// A bundle's zip file. Its comment is a fingerprint of its entries, so a current one is known without making
/// them.
class Archive {
 public:
  Archive(std::filesystem::path file, std::map<std::string, Blob> entries);

  const std::filesystem::path& File() const { return _file; }
  const std::map<std::string, Blob>& Entries() const { return _entries; }

  bool IsCurrent() const;
  /// The same entries always give the same bytes, so a player's downloaded pack stays valid across bakes.
  void Write(JobRunner& jobs) const;

 private:
  std::filesystem::path _file;
  std::map<std::string, Blob> _entries;
  std::string _fingerprint;
};

}  // namespace bake
