/*
 * Gives the folders that the build was configured with, and makes files and temporary folders,
 * throwing when one can't be made.
 */
#include "rig/Places.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

fs::path DistFolder() { return LAMPLIGHT_DIST; }

fs::path BuildFolder() { return LAMPLIGHT_BUILD; }

void WriteWholeFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("can't write " + file.string());
  }
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp replaces the X's in place, so the string must be writable and holds the real path
  // afterwards.
  std::string name = fs::temp_directory_path() / "lamplight-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("can't make " + name);
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}
