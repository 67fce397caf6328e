#pragma once

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Sablecrest {

/// Work that waits for its moment, which any thread may add to. Only one thread may walk it.
template <class Work, class Moment>
class DueList {
 public:
  struct Entry {
    Work work;
    Moment moment;
  };

  void Add(Work work, Moment moment) {
    const std::lock_guard lock(_mutex);
    _entries.push_back({std::move(work), moment});
  }

  /// Runs and forgets what is due, newest first. The lock is not held meanwhile, so work may add more, which
  /// waits for the next walk.
  template <class Run>
  void RunDue(Moment now, Run run) {
    for (std::size_t i = Size(); i-- > 0;) {
      if (const auto work = TakeIfDue(i, now)) run(*work);
    }
  }

  /// Forgets what ended before `now` and gives a copy of the rest.
  std::vector<Entry> Unexpired(Moment now) {
    const std::lock_guard lock(_mutex);
    std::erase_if(_entries, [now](const Entry& entry) { return entry.moment < now; });
    return _entries;
  }

 private:
  std::size_t Size() {
    const std::lock_guard lock(_mutex);
    return _entries.size();
  }

  std::optional<Work> TakeIfDue(std::size_t index, Moment now) {
    const std::lock_guard lock(_mutex);
    if (_entries[index].moment > now) return std::nullopt;
    Work work = std::move(_entries[index].work);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
    return work;
  }

  std::mutex _mutex;
  std::vector<Entry> _entries;
};

}  // namespace Sablecrest
