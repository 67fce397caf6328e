/*
 * Looks for packs first among the shipped files and then among the delivered ones, each a zip with
 * its hash in a file of its own. A download goes to the path from PreparePart, and Accept makes it
 * a delivered pack once its hash fits. Read checks that hash again and removes a pack that no
 * longer matches.
 */
#include "host/online/packs/PackShelf.h"

#include <fmt/core.h>

#include "host/online/Crypto.h"
#include "host/online/Disk.h"
#include "host/storage/FolderPackage.h"
#include "platform/base/Log.h"

namespace fs = std::filesystem;

PackShelf::PackShelf(fs::path shippedFolder, fs::path deliveredFolder)
    : _shipped(std::move(shippedFolder)), _delivered(std::move(deliveredFolder)) {}

bool PackShelf::IsPackName(const std::string& pack) {
  // The length 4 is needed to include the null character. Barring dots also lets Delivered and
  // PreparePart get the pack back from a file name.
  return !pack.empty() && pack.find_first_of(std::string_view("./\\\0", 4)) == std::string::npos;
}

bool PackShelf::Has(const std::string& pack) const {
  return IsPackName(pack) && (Disk::IsFile(_shipped / pack) || Disk::IsFile(ZipPath(pack)));
}

std::vector<std::string> PackShelf::Delivered() const {
  std::vector<std::string> packs;
  for (const fs::path& file : List(".zip")) packs.push_back(file.stem());
  return packs;
}

std::string PackShelf::HashOf(const std::string& pack) const {
  return ReadWholeFile(HashPath(pack)).value_or("");
}

std::optional<std::string> PackShelf::Read(const std::string& pack) const {
  // A shipped pack is returned without a hash check.
  if (auto shipped = ReadWholeFile(_shipped / pack)) return shipped;
  auto bytes = ReadWholeFile(ZipPath(pack));
  if (bytes && Sha256(*bytes) == HashOf(pack)) return bytes;

  Log::Warning(fmt::format("The pack {} is damaged on this device, and is removed", pack));
  Disk::Remove(ZipPath(pack));
  Disk::Remove(HashPath(pack));
  return std::nullopt;
}

fs::path PackShelf::PreparePart(const std::string& pack, const std::string& hash) const {
  std::error_code ignored;
  fs::create_directories(_delivered, ignored);
  // Pack world with a hash starting 0123456789abcdef gives world.0123456789abcdef.part, and taking
  // the stem twice leads back to world.
  fs::path part = _delivered / fmt::format("{}.{:.16}.part", pack, hash);
  for (const fs::path& other : List(".part")) {
    // Parts of other editions go; one of this edition stays with what it holds.
    if (other != part && other.stem().stem() == pack) Disk::Remove(other);
  }
  return part;
}

PackError PackShelf::Accept(const std::string& pack, const fs::path& part, const std::string& hash) const {
  const auto bytes = ReadWholeFile(part);
  if (!bytes) return PackError::StorageError;
  if (Sha256(*bytes) != hash) {
    Disk::Remove(part);
    return PackError::PackDamaged;
  }
  // The hash goes first: if the rename of a new pack then fails, Has finds no zip, whereas a zip
  // without its hash would be reported by Has and rejected by Read.
  if (!Disk::Write(HashPath(pack), hash)) return PackError::StorageError;
  std::error_code error;
  fs::rename(part, ZipPath(pack), error);
  return error ? PackError::StorageError : PackError::None;
}

std::vector<fs::path> PackShelf::List(std::string_view extension) const {
  std::vector<fs::path> files;
  std::error_code ignored;
  // A folder that doesn't exist yet yields an empty list. Collecting first lets PreparePart delete
  // files after the walk has ended.
  for (const auto& entry : fs::directory_iterator(_delivered, ignored)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  return files;
}
