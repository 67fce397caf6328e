#include "platform/device/Store.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/base/Log.h"

namespace {

/// How long a write that failed waits before it is tried again, unless a flush asks sooner.
constexpr auto kRetryAfter = std::chrono::seconds(1);

/// Lays `later` over `earlier`: writing the result is writing the two in turn.
void Merge(StoreFile::Changes& earlier, StoreFile::Changes later) {
  for (auto& [key, value] : later) earlier.insert_or_assign(key, std::move(value));
}

}  // namespace

/// Writes the commits to the file in their order, away from the frame. Commits that wait while a write is
/// on the disk are merged, and so written together in one transaction.
class Store::Writer {
 public:
  explicit Writer(StoreFile& file) : _file(file), _thread([this] { Run(); }) {}

  ~Writer() {
    {
      const std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
  }

  void Hand(StoreFile::Changes changes) {
    {
      const std::lock_guard lock(_mutex);
      Merge(_waiting, std::move(changes));
    }
    _wake.notify_one();
  }

  bool Finish() {
    std::unique_lock lock(_mutex);
    if (Done()) return true;
    // An attempt that starts after this takes in everything handed so far.
    const unsigned long after = _started;
    _retryNow = true;
    _wake.notify_one();
    _finished.wait(lock, [&] { return Done() || _ended > after; });
    return Done();
  }

 private:
  /// With the lock held.
  bool Done() const { return _waiting.empty() && !_writing; }

  void Run() {
    std::unique_lock lock(_mutex);
    while (true) {
      const auto ready = [this] { return _stopping || (!_waiting.empty() && (!_failing || _retryNow)); };
      if (_failing) {
        _wake.wait_for(lock, kRetryAfter, ready);
      } else {
        _wake.wait(lock, ready);
      }
      // What is still waiting at the end is tried once more.
      if (_waiting.empty() && _stopping) return;
      if (_waiting.empty()) continue;
      StoreFile::Changes writing = std::exchange(_waiting, {});
      _writing = true;
      _retryNow = false;
      ++_started;
      lock.unlock();
      const std::optional<std::string> failure = Write(writing);
      lock.lock();
      _writing = false;
      ++_ended;
      if (failure) {
        // Kept under what was handed meanwhile, which is newer.
        Merge(writing, std::exchange(_waiting, {}));
        _waiting = std::move(writing);
        if (!_failing) Log::Error("Progress could not be saved, and will be tried again: " + *failure);
      }
      _failing = failure.has_value();
      _finished.notify_all();
      if (_failing && _stopping) return;
    }
  }

  std::optional<std::string> Write(const StoreFile::Changes& changes) {
    try {
      _file.Write(changes);
      return std::nullopt;
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  StoreFile& _file;
  std::mutex _mutex;
  std::condition_variable _wake, _finished;
  /// Handed and not yet taken, or taken and refused by the file.
  StoreFile::Changes _waiting;
  bool _writing = false, _failing = false, _retryNow = false, _stopping = false;
  /// Attempts to write so far, begun and ended.
  unsigned long _started = 0, _ended = 0;
  std::thread _thread;
};

Store::Store(StoreFile& file) : _values(file.ReadAll()), _writer(std::make_unique<Writer>(file)) {}

Store::~Store() {
  if (!_writer->Finish()) Log::Error("Progress could not be saved before the end; the last changes are lost");
}

template <class T>
T Store::Get(std::string_view key, T fallback) const {
  const auto found = _values.find(key);
  const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Store::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Store::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Store::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Store::Set(std::string_view key, StoredValue value) {
  const auto [entry, added] = _values.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = value;
  _changes[entry->first] = std::move(value);
}

void Store::Delete(std::string_view key) {
  if (_values.erase(std::string(key))) _changes[std::string(key)] = std::nullopt;
}

void Store::DeleteAll() {
  for (const auto& [key, value] : _values) _changes[key] = std::nullopt;
  _values.clear();
}

void Store::Commit() {
  if (!std::exchange(_saveAsked, false) || _changes.empty()) return;
  _writer->Hand(std::exchange(_changes, {}));
}

bool Store::Flush() {
  Commit();
  return _writer->Finish();
}
