/*
 * Runs queued jobs on shared threads and each repeating job on a thread of its own. One mutex
 * guards the queue and the stop flag, and one condition variable wakes both kinds of thread.
 */
#include "host/system/ThreadWorkers.h"

#include <fmt/core.h>

#include <chrono>
#include <utility>

#include "platform/base/Log.h"

namespace {

void RunLogged(const std::function<void()>& job) {
  try {
    job();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Exception on a worker: {}", error.what()));
  }
}

}  // namespace

ThreadWorkers::ThreadWorkers(int sharedThreads) {
  for (int i = 0; i < sharedThreads; ++i) _threads.emplace_back([this] { Work(); });
}

ThreadWorkers::~ThreadWorkers() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void ThreadWorkers::Run(std::function<void()> job) {
  const std::lock_guard lock(_mutex);
  _jobs.push_back(std::move(job));
  // Wakes all, since a single wake-up could go to a repeating thread, which ignores the queue.
  _changed.notify_all();
}

void ThreadWorkers::Repeat(double seconds, std::function<void()> job) {
  const std::lock_guard lock(_mutex);
  // Once stopping, the destructor walks `_threads` without the lock, so none may be added.
  if (_stopping) return;
  _threads.emplace_back([this, period = std::chrono::duration<double>(seconds), job = std::move(job)] {
    std::unique_lock waiting(_mutex);
    while (!_changed.wait_for(waiting, period, [this] { return _stopping; })) {
      // Unlocked, so that the job may itself call `Run` or `Repeat`.
      waiting.unlock();
      RunLogged(job);
      waiting.lock();
    }
  });
}

void ThreadWorkers::Work() {
  while (true) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    if (_stopping) return;
    const std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    lock.unlock();
    RunLogged(job);
  }
}
