/*
 * Declares file access that is confined to one folder, whose paths callers build from
 * CacheFolder().
 */
#pragma once

#include <filesystem>

#include "platform/device/Files.h"

/// The cache folder on disk.
class CacheFiles final : public Files {
 public:
  explicit CacheFiles(const std::filesystem::path& folder);

  std::string CacheFolder() const override { return _folder; }
  bool Exists(const std::string& path) const override;
  std::string Read(const std::string& path) const override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Move(const std::string& from, const std::string& to) override;
  void Delete(const std::string& path) override;

 private:
  // Returns the path unchanged, or throws DataError when it doesn't lie below _folder.
  std::filesystem::path Checked(const std::string& path) const;

  const std::string _folder;
};
