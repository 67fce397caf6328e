/*
 * Lets libzip write the archive to a temporary folder, then reads the file back.
 */
#include "rig/Zip.h"

#include <zip.h>

#include "host/storage/FolderPackage.h"
#include "rig/Places.h"

std::string MakeZip(const ZipEntries& entries) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "bundle.zip";
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
  }
  // The buffers are not copied, and are read here.
  zip_close(zip);
  return ReadWholeFile(file).value();
}
