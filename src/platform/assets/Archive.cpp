/*
 * Reads the entries of a zip through libzip, straight from the bytes in memory. Opening checks
 * that they form an archive; each later call takes the mutex, because the calls share one libzip
 * handle.
 */
#include "platform/assets/Archive.h"

#include <zip.h>

#include "platform/base/Json.h"

namespace {

// A damaged or hostile directory may claim any size.
constexpr zip_uint64_t kLargestEntry = 64 << 20;

// The archive refers to `bytes` without copying them, so they must outlive it and stay unchanged.
zip_t* Open(const std::string& bytes) {
  zip_error_t error;
  zip_error_init(&error);
  const std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> cleanUp(&error, zip_error_fini);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  // To libzip, no bytes at all are an empty archive.
  zip_t* archive = source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (archive) return archive;
  // Only a successful open hands the source over to the archive.
  zip_source_free(source);
  throw DataError(bytes.empty() ? "the file is empty" : zip_error_strerror(&error));
}

}  // namespace

// `_bytes` is declared before `_zip`, and so is ready before the archive opens and destroyed after
// it closes.
Archive::Archive(std::string bytes) : _bytes(std::move(bytes)), _zip(Open(_bytes), zip_discard) {}

bool Archive::Has(const std::string& entry) const {
  const std::lock_guard lock(_mutex);
  return zip_name_locate(_zip.get(), entry.c_str(), 0) >= 0;
}

std::string Archive::Read(const std::string& entry) const {
  const std::lock_guard lock(_mutex);
  zip_stat_t stat;
  if (zip_stat(_zip.get(), entry.c_str(), 0, &stat) != 0) throw DataError(entry + " is missing");
  // Checked before the string below is allocated at the claimed size.
  if (stat.size > kLargestEntry) throw DataError(entry + " is too large");
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_zip.get(), stat.index, 0),
                                                               zip_fclose);

  std::string contents(stat.size, '\0');
  // The checksum is compared only by a read that meets the end.
  char beyond;
  // The second read must return 0: a 1 means more data than claimed, a negative number a failure
  // such as a wrong checksum.
  if (!file || zip_fread(file.get(), contents.data(), stat.size) != static_cast<zip_int64_t>(stat.size) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw DataError(entry + " is damaged");
  }
  return contents;
}

std::vector<std::string> Archive::Entries() const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> entries;
  for (zip_int64_t i = 0, count = zip_get_num_entries(_zip.get(), 0); i < count; ++i) {
    if (const char* name = zip_get_name(_zip.get(), i, 0)) entries.emplace_back(name);
  }
  return entries;
}
