#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Yaml.h"

namespace bake {

/// Reads the authored files. Every path given or returned is relative to the content folder.
class ContentFolder {
 public:
  ContentFolder(std::filesystem::path root, Diagnostics& diagnostics);

  bool Exists(const std::string& file) const;
  /// The files anywhere below `folder` whose names end in `suffix`, sorted; none when there is no such
  /// folder.
  std::vector<std::string> Files(const std::string& folder, std::string_view suffix = "") const;
  /// The bare names of the folders directly inside `folder`, sorted.
  std::vector<std::string> Folders(const std::string& folder) const;

  /// A missing file is reported and reads as empty.
  std::string Read(const std::string& file) const;
  /// A missing or malformed file is reported and reads as absent.
  Yaml ReadYaml(const std::string& file) const;

 private:
  std::filesystem::path _root;
  Diagnostics& _diagnostics;
};

/// "Kit/Dialog" for the file "ui/Kit/Dialog.yaml" of the folder "ui".
std::string AssetPath(std::string_view file, std::string_view folder);

}  // namespace bake
