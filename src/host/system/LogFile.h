#pragma once

#include <filesystem>

#include "platform/base/Log.h"

/// Sends the log to a file of bounded size for as long as it lives, and errors to standard error as well.
class LogFile {
 public:
  explicit LogFile(const std::filesystem::path& file);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();

 private:
  Log::Sink _previous;
};
