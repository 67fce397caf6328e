#pragma once

#include <cstdio>
#include <filesystem>

#include "host/Handle.h"

/// Claims a data folder for one running game, making it first if need be. The system lets go of the claim
/// however the process ends.
class InstanceLock {
 public:
  /// Throws when another instance has the folder.
  explicit InstanceLock(const std::filesystem::path& dataFolder);

 private:
  static void Close(std::FILE* file) { std::fclose(file); }

  Handle<std::FILE, Close> _file;
};
