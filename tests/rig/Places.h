#pragma once

#include <filesystem>
#include <string_view>

/// The baked game: package/, online/ and settings.json.
std::filesystem::path DistFolder();
/// Where this build's own executables are.
std::filesystem::path BuildFolder();

/// Makes the file's folder if need be.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

/// An empty folder that goes, with all in it, when this does.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};
