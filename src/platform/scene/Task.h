#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

#include "platform/device/Workers.h"
#include "platform/scene/App.h"
#include "platform/scene/Routine.h"

/// A value that comes later, from any thread. A routine gets it, or its exception, with `co_await`.
/// Copies share the one result.
template <class T>
class Task final : public Wait {
 public:
  void Finish(T value) const {
    const std::lock_guard lock(_result->mutex);
    _result->value = std::move(value);
  }
  void Fail(std::exception_ptr error) const {
    const std::lock_guard lock(_result->mutex);
    _result->error = std::move(error);
  }
  bool done() const {
    const std::lock_guard lock(_result->mutex);
    return _result->value || _result->error;
  }

  bool IsOver(RoutinePhase phase) override { return phase == RoutinePhase::AfterUpdate && done(); }
  bool await_ready() const { return done(); }
  /// Hands the value over, so only one routine may wait for a task.
  T await_resume() const {
    if (_result->error) std::rethrow_exception(_result->error);
    return std::move(*_result->value);
  }

 private:
  struct Result {
    std::mutex mutex;
    std::optional<T> value;
    std::exception_ptr error;
  };

  std::shared_ptr<Result> _result = std::make_shared<Result>();
};

/// Runs `job` on a worker. Keep the task in a local and `co_await` that: g++ 12 destroys a lambda's captures
/// twice when it is written inside a co_await.
template <class Job>
Task<std::invoke_result_t<Job>> RunOnWorker(Job job) {
  Task<std::invoke_result_t<Job>> task;
  app().device().workers->Run([task, job = std::move(job)]() mutable {
    try {
      task.Finish(job());
    } catch (const std::exception&) {
      task.Fail(std::current_exception());
    }
  });
  return task;
}
