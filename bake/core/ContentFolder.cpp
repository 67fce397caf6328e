/*
 * Resolves relative paths against the content root and lists or reads what is there, sending
 * missing files to the diagnostics. The paths from Files can go straight into Read and ReadYaml.
 */
#include "bake/core/ContentFolder.h"

#include <algorithm>

#include "bake/core/Files.h"

namespace bake {

namespace fs = std::filesystem;

ContentFolder::ContentFolder(fs::path root, Diagnostics& diagnostics)
    : _root(std::move(root)), _diagnostics(diagnostics) {}

bool ContentFolder::Exists(const std::string& file) const { return fs::exists(_root / file); }

std::vector<std::string> ContentFolder::Files(const std::string& folder, std::string_view suffix) const {
  std::vector<std::string> files;
  if (!fs::is_directory(_root / folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(_root / folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.')) {
      // Relative to the root, not to `folder`, and with forward slashes: listing "ui" gives
      // "ui/Kit/Dialog.yaml".
      files.push_back(entry.path().lexically_relative(_root).generic_string());
    }
  }
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> ContentFolder::Folders(const std::string& folder) const {
  std::vector<std::string> names;
  if (!fs::is_directory(_root / folder)) return names;
  for (const auto& entry : fs::directory_iterator(_root / folder)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

std::string ContentFolder::Read(const std::string& file) const {
  auto bytes = TryReadFile(_root / file);
  if (!bytes) _diagnostics.Error({file}, "the file is missing");
  return std::move(bytes).value_or("");
}

Yaml ContentFolder::ReadYaml(const std::string& file) const {
  const std::string text = Read(file);
  // `Read` has already reported a missing file, so its empty text is not parsed as well.
  return Exists(file) ? Yaml::Parse(text, file, _diagnostics) : Yaml();
}

std::string AssetPath(std::string_view file, std::string_view folder) {
  // Only the last extension goes: "ui/a.b.yaml" in "ui" becomes "a.b".
  return fs::path(file).lexically_relative(folder).replace_extension().generic_string();
}

}  // namespace bake
