/*
 * Turns blobs into bytes through a cache folder with one file per key. Run selects the distinct
 * jobs without a file and spreads them over threads with ParallelFor, each going through Read,
 * which a job may also call for other blobs.
 */
#include "bake/core/JobRunner.h"

#include <algorithm>
#include <future>
#include <set>
#include <thread>

#include "bake/core/Files.h"
#include "bake/core/ProgressLine.h"

namespace bake {

JobRunner::JobRunner(std::filesystem::path cacheFolder, Diagnostics& diagnostics)
    : _cacheFolder(std::move(cacheFolder)), _diagnostics(diagnostics) {}

bool JobRunner::Run(std::string_view activity, const std::vector<Blob>& blobs) {
  std::vector<Blob> pending;
  std::set<std::string_view> seen;
  for (const Blob& blob : blobs) {
    if (blob._source->make && seen.insert(blob.Key()).second && !exists(CacheFile(blob)))
      pending.push_back(blob);
  }

  ProgressLine progress(std::string(activity), pending.size());
  std::atomic<bool> succeeded = true;
  ParallelFor(pending.size(), [&](size_t index) {
    try {
      // Called for the cache file it leaves behind. Exceptions other than `ContentError`, such as
      // a failed cache write, pass through `ParallelFor` to the caller.
      Read(pending[index]);
    } catch (const ContentError& error) {
      _diagnostics.Error(error.where, error.what());
      succeeded = false;
    }
    progress.Advance();
  });
  return succeeded;
}

std::string JobRunner::Read(const Blob& blob) {
  const Blob::Source& source = *blob._source;
  if (!source.make) return source.bytes;

  // Threads wait for each other here. Other bakes don't: at worst both make the file, and it lands whole.
  const std::scoped_lock lock(MutexFor(blob));
  // An empty cache file counts as no result, and the job runs again.
  if (auto cached = TryReadFile(CacheFile(blob)); cached && !cached->empty()) return std::move(*cached);

  std::string bytes;
  try {
    ++_jobsRun;
    bytes = source.make();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    throw ContentError(source.where, error.what());
  }
  WriteFile(CacheFile(blob), bytes);
  return bytes;
}

std::filesystem::path JobRunner::CacheFile(const Blob& blob) const {
  return _cacheFolder / blob.Key().substr(0, 2) / blob.Key();
}

std::mutex& JobRunner::MutexFor(const Blob& blob) {
  const std::scoped_lock lock(_mutex);
  // Entries are never erased and a map doesn't move them, so the reference outlives the lock.
  return _jobMutexes[blob.Key()];
}

void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
  std::atomic<size_t> next = 0;
  // The core count may be reported as 0, hence the 1. Three calls on eight cores start three
  // workers; no calls start none.
  std::vector<std::future<void>> workers(
      std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The shared counter gives each index to one worker. A throw ends that worker while the
      // others carry on.
      for (size_t index = next++; index < count; index = next++) body(index);
    });
  }
  // `get` rethrows, in order of workers rather than time. The remaining futures still wait when
  // destroyed, so `next` and `body` outlast their users.
  for (auto& worker : workers) worker.get();
}

}  // namespace bake
