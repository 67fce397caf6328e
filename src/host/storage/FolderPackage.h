#pragma once

#include <filesystem>
#include <optional>

#include "platform/device/Package.h"

/// The package as a folder beside the executable.
class FolderPackage final : public Package {
 public:
  explicit FolderPackage(std::filesystem::path folder) : _folder(std::move(folder)) {}

  std::string DataPath() const override { return _folder.string(); }
  Result Read(const std::string& url) const override;

 private:
  std::filesystem::path _folder;
};

/// None when it is no regular file or can't be read to its end.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
