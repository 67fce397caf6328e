/*
 * Reads and writes whole files as bytes, with writes going through a temporary file.
 */
#include "bake/core/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> TryReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  // Opening a directory can succeed, so the file type is checked too.
  if (!file || !fs::is_regular_file(path)) return std::nullopt;
  // The stream was opened at its end, so its position is the size.
  std::string bytes(static_cast<size_t>(file.tellg()), '\0');
  if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::string ReadFile(const fs::path& path) {
  auto bytes = TryReadFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + path.string());
  return std::move(*bytes);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // Beside the target, so the rename stays within one file system; the thread id keeps concurrent
  // writers apart.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
  std::ofstream file(temporary, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes, so the check below also sees late write errors.
  file.close();
  if (!file) {
    fs::remove(temporary);
    throw std::runtime_error("cannot write " + path.string());
  }
  fs::rename(temporary, path);
}

void WriteFileIfChanged(const fs::path& path, std::string_view bytes) {
  // A missing file compares unequal even to empty `bytes`, and so gets written.
  if (TryReadFile(path) != bytes) WriteFile(path, bytes);
}

}  // namespace bake
