/*
 * Turns a URL below AssetsUrl() into a path in the folder's assets directory and returns the
 * file's bytes; a refused URL and an unreadable file both give ProtocolError.
 */
#include "host/storage/FolderPackage.h"

#include <algorithm>
#include <fstream>

Package::Result FolderPackage::Read(const std::string& url) const {
  const std::string prefix = AssetsUrl();
  if (!url.starts_with(prefix) || url.find('\0') != std::string::npos) return {ReadOutcome::ProtocolError};
  const std::filesystem::path inside = url.substr(prefix.size());
  // Joining an absolute path would drop the folder altogether, and a ".." part could climb out of
  // it. Whole parts are compared, so a name like "a..b" passes.
  if (inside.is_absolute() || std::find(inside.begin(), inside.end(), "..") != inside.end()) {
    return {ReadOutcome::ProtocolError};
  }
  std::optional<std::string> bytes = ReadWholeFile(_folder / "assets" / inside);
  return bytes ? Result{ReadOutcome::Success, std::move(*bytes)} : Result{ReadOutcome::ProtocolError};
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // Reading fewer bytes than the size found above fails the stream, so a file cut short meanwhile
  // gives none. An empty file gives an empty string.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}
