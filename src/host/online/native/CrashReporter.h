#pragma once

#include <filesystem>

/// For as long as it lives, a crash of the process leaves its stack trace in a file. Only one may live.
class CrashReporter {
 public:
  explicit CrashReporter(const std::filesystem::path& file);
  CrashReporter(const CrashReporter&) = delete;
  CrashReporter& operator=(const CrashReporter&) = delete;
  ~CrashReporter();
};
