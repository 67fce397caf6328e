#pragma once

#include <memory>
#include <vector>

#include "core/Singletons.h"

/// Measures the progress of a batch of loads.
class TaskManager final : public Singleton<TaskManager> {
 public:
  /// How one load says that it is done. Copies share the one flag.
  class Status {
   public:
    bool IsFinish() const { return *_finish; }
    void Finish() const { *_finish = true; }

   private:
    std::shared_ptr<bool> _finish = std::make_shared<bool>(false);
  };

  /// Runs `task` at once.
  void Add(const std::function<void(Status)>& task);
  /// The finished share of the batch. Once that is all of it, the next `Add` begins a new one.
  float Progress();

 private:
  std::vector<Status> _list;
};
