/*
 * Tracks loads through flags shared with the tasks. Reading a completed batch's progress also
 * empties it.
 */
#include "core/TaskManager.h"

#include <algorithm>

void TaskManager::Add(const std::function<void(Status)>& task) { task(_list.emplace_back()); }

float TaskManager::Progress() {
  const auto finished = std::ranges::count_if(_list, &Status::IsFinish);
  // An empty batch gets past this line as well, so it reports 1 without dividing by zero.
  if (finished < std::ssize(_list)) return static_cast<float>(finished) / static_cast<float>(_list.size());
  _list.clear();
  return 1;
}
