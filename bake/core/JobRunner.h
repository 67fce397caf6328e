#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Blob.h"

namespace bake {

/// Runs the jobs behind blobs on every core and keeps their results in a folder that several bakes may share.
class JobRunner {
 public:
  JobRunner(std::filesystem::path cacheFolder, Diagnostics& diagnostics);

  /// Runs those of the jobs that are not cached, in parallel, under a progress line named `activity`.
  /// Failures are reported; false when there were any.
  bool Run(std::string_view activity, const std::vector<Blob>& blobs);

  /// The bytes, made now on this thread if need be; throws `ContentError` when the job fails. Thread-safe.
  std::string Read(const Blob& blob);

  /// How many jobs had to run so far.
  int JobsRun() const { return _jobsRun; }

 private:
  std::filesystem::path CacheFile(const Blob& blob) const;
  std::mutex& MutexFor(const Blob& blob);

  std::filesystem::path _cacheFolder;
  Diagnostics& _diagnostics;
  std::mutex _mutex;
  std::map<std::string, std::mutex> _jobMutexes;
  std::atomic<int> _jobsRun = 0;
};

/// Calls `body` with 0 to `count` - 1 on every core, then throws the first exception if there was one.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace bake
