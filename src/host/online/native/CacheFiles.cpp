/*
 * Reads, writes, moves and deletes files by full path, after Checked has accepted the path. A
 * refused path or a failed operation ends in a DataError.
 */
#include "host/online/native/CacheFiles.h"

#include "host/online/Disk.h"
#include "host/storage/FolderPackage.h"
#include "platform/base/Json.h"

// Checked compares paths as text, so callers must pass absolute ones that begin with
// CacheFolder().
CacheFiles::CacheFiles(const std::filesystem::path& folder) : _folder(std::filesystem::absolute(folder)) {}

bool CacheFiles::Exists(const std::string& path) const { return Disk::IsFile(Checked(path)); }

std::string CacheFiles::Read(const std::string& path) const {
  auto bytes = ReadWholeFile(Checked(path));
  if (!bytes) throw DataError("can't read " + path);
  return std::move(*bytes);
}

void CacheFiles::Write(const std::string& path, std::string_view bytes) {
  if (!Disk::Write(Checked(path), bytes)) throw DataError("can't write " + path);
}

void CacheFiles::Move(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::rename(Checked(from), Checked(to), error);
  if (error) throw DataError("can't move " + from + ": " + error.message());
}

void CacheFiles::Delete(const std::string& path) {
  // Exists throws for a path outside the folder, so remove below gets only a checked one. A
  // missing file counts as deleted.
  if (!Exists(path)) return;
  std::error_code error;
  std::filesystem::remove(path, error);
  if (error) throw DataError("can't delete " + path + ": " + error.message());
}

// With the folder /data/cache, /data/cache/a.png leaves a.png for IsContainedPath, while
// /data/cache2/a.png fails at the slash.
std::filesystem::path CacheFiles::Checked(const std::string& path) const {
  if (!path.starts_with(_folder + "/") || !IsContainedPath(path.substr(_folder.size() + 1))) {
    throw DataError(path + " is outside the cache folder");
  }
  return path;
}
