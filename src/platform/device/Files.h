#pragma once

#include <string>
#include <string_view>

/// The device's temporary cache folder. Every path must lie inside it; any other, like any failure,
/// throws `DataError`.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::string CacheFolder() const = 0;
  virtual bool Exists(const std::string& path) const = 0;
  virtual std::string Read(const std::string& path) const = 0;
  /// Replaces what is there, and makes the folders on the way.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  virtual void Move(const std::string& from, const std::string& to) = 0;
  /// Nothing happens when there is no such file.
  virtual void Delete(const std::string& path) = 0;
};

/// Whether a path stays below whatever folder it is joined to: not empty, not absolute, without "..".
bool IsContainedPath(std::string_view path);
