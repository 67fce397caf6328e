/*
 * Brings an output folder in line with the collected bundles, loose files and copies. `Write`
 * lists the archives, sets aside the current ones, runs the jobs for the rest, writes, and finally
 * deletes what it did not ship. The set `shipped` ties these steps together: a file below
 * "package" or "online" that does not pass through `ship` is removed at the end.
 */
#include "bake/package/Distribution.h"

#include <nlohmann/json.hpp>

#include <set>

#include "bake/core/Files.h"
#include "bake/package/Archive.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

const fs::path kBundleFolder = "package/assets/Android";
const fs::path kPackFolder = "online/packs";

fs::path PackFile(const fs::path& folder, const std::string& name) {
  return folder / kPackFolder / (name + ".zip");
}

std::string PackIndex(const fs::path& folder, const std::map<std::string, Bundle>& packs) {
  auto index = nlohmann::json::object();
  std::vector<std::pair<fs::path, nlohmann::json*>> rows;
  // The rows are made before the threads start, because adding keys is not safe in parallel. The
  // pointers stay valid, as a JSON object's values do not move when others are added.
  for (const auto& [name, bundle] : packs) rows.emplace_back(PackFile(folder, name), &index[name]);
  ParallelFor(rows.size(), [&](size_t row) {
    const std::string bytes = ReadFile(rows[row].first);
    *rows[row].second = {{"size", bytes.size()}, {"sha256", Sha256(bytes)}};
  });
  return index.dump(1);
}

void CopyIfChanged(const fs::path& source, const fs::path& target) {
  if (exists(target) && file_size(target) == file_size(source) &&
      last_write_time(target) == last_write_time(source)) {
    return;
  }
  WriteFile(target, ReadFile(source));
  // Gives the copy its source's date; otherwise the dates would differ at the next bake and the
  // file would be copied again.
  last_write_time(target, last_write_time(source));
}

void RemoveAllBut(const std::set<fs::path>& kept, const fs::path& folder) {
  // Collected first, so that nothing is deleted from a folder while it is being walked. Paths are
  // compared as spelled, so `kept` and `folder` must start from the same root.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !kept.contains(entry.path())) stale.push_back(entry.path());
  }
  for (const fs::path& file : stale) fs::remove(file);
}

}  // namespace

void Distribution::AddFile(const std::string& path, Blob blob) {
  _files.insert_or_assign(path, std::move(blob));
}

void Distribution::AddCopy(const std::string& path, fs::path source) { _copies[path] = std::move(source); }

int Distribution::Write(const fs::path& folder, JobRunner& jobs) const {
  std::vector<Archive> archives;
  archives.emplace_back(folder / "package/assets/resources", _resources.Entries());
  // No bundle depends on another: what they share is in the resources.
  auto manifest = nlohmann::json::object();
  for (const auto& [name, bundle] : _shipped) {
    archives.emplace_back(folder / kBundleFolder / name, bundle.Entries());
    manifest[name] = nlohmann::json::array();
  }
  for (const auto& [name, bundle] : _packs) {
    archives.emplace_back(PackFile(folder, name), bundle.Entries());
    manifest[name] = nlohmann::json::array();
  }
  // The manifest names the shipped bundles and the packs, so it is built after both loops.
  archives.push_back({folder / kBundleFolder / "Android", {{"manifest.json", Blob(manifest.dump())}}});

  std::set<fs::path> shipped;
  const auto ship = [&](const fs::path& file) { return *shipped.insert(file).first; };
  // Has to come before the current archives are dropped, or the cleanup would delete their files.
  // Of five archives with four current, all five are kept, one is written and the result is 1.
  for (const Archive& archive : archives) ship(archive.File());
  std::erase_if(archives, [](const Archive& archive) { return archive.IsCurrent(); });

  std::vector<Blob> needed;
  for (const Archive& archive : archives) {
    for (const auto& [name, blob] : archive.Entries()) needed.push_back(blob);
  }
  for (const auto& [path, blob] : _files) needed.push_back(blob);
  // A failed job returns before the first write or removal, which leaves the folder as it was.
  if (!jobs.Run("pictures and sound", needed)) return 0;

  ParallelFor(archives.size(), [&](size_t index) { archives[index].Write(jobs); });
  // Must follow the writing of the archives, since the sizes and hashes are taken from the zips on
  // disk.
  WriteFileIfChanged(ship(folder / kPackFolder / "index.json"), PackIndex(folder, _packs));
  for (const auto& [path, blob] : _files) WriteFileIfChanged(ship(folder / path), jobs.Read(blob));
  for (const auto& [path, source] : _copies) CopyIfChanged(source, ship(folder / path));
  RemoveAllBut(shipped, folder / "package");
  RemoveAllBut(shipped, folder / "online");
  return static_cast<int>(archives.size());
}

}  // namespace bake
