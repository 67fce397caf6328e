#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/device/Workers.h"

/// A few threads that share the jobs, and one more for each job that repeats. Destroying it waits for the
/// jobs under way and drops the rest. An exception from a job is logged.
class ThreadWorkers final : public Workers {
 public:
  explicit ThreadWorkers(int sharedThreads = 3);
  ~ThreadWorkers() override;

  void Run(std::function<void()> job) override;
  void Repeat(double seconds, std::function<void()> job) override;

 private:
  void Work();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::function<void()>> _jobs;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};
