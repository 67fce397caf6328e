#include "bake/package/Archive.h"

#include <zip.h>

#include <deque>

#include "bake/core/Owned.h"

namespace bake {
namespace {

/// The first of January 1980, the earliest date a zip can hold.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;

bool IsText(std::string_view name) { return name.ends_with(".json") || name.ends_with(".txt"); }

}  // namespace

Archive::Archive(std::filesystem::path file, std::map<std::string, Blob> entries)
    : _file(std::move(file)), _entries(std::move(entries)) {
  // A zip cannot be empty, so a bundle with nothing in it still says that it has no sprites.
  if (_entries.empty()) _entries.emplace("sprites.json", Blob("{}"));
  Recipe recipe("archive 1");
  for (const auto& [name, blob] : _entries) recipe.Add(name).Add(blob.Key());
  _fingerprint = recipe.Key();
}

bool Archive::IsCurrent() const {
  const auto zip = Owned(zip_open(_file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
  const char* comment = zip ? zip_get_archive_comment(zip.get(), nullptr, 0) : nullptr;
  return comment && comment == _fingerprint;
}

void Archive::Write(JobRunner& jobs) const {
  create_directories(_file.parent_path());
  auto zip = Owned(zip_open(_file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  const auto check = [&](bool succeeded) {
    if (succeeded) return;
    throw std::runtime_error("cannot write " + _file.string() +
                             (zip ? ": " + std::string(zip_strerror(zip.get())) : ""));
  };
  check(zip != nullptr);

  // libzip reads the entries only on closing, when it replaces the file in one step.
  std::deque<std::string> contents;
  for (const auto& [name, blob] : _entries) {
    const std::string& bytes = contents.emplace_back(jobs.Read(blob));
    zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) zip_source_free(source);
    check(index >= 0);
    zip_set_file_compression(zip.get(), index, IsText(name) ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    zip_file_set_dostime(zip.get(), index, 0, kFixedDate, 0);
  }
  zip_set_archive_comment(zip.get(), _fingerprint.data(), _fingerprint.size());
  check(zip_close(zip.get()) == 0);
  static_cast<void>(zip.release());
}

}  // namespace bake
