#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/base/Json.h"
#include "platform/base/Signal.h"
#include "platform/online/Outcome.h"
#include "platform/online/Reachability.h"

/// One file to bring from the service root.
struct Transfer {
  enum class End { Complete, NotFound, CannotResume, TooLarge, NotKept, Failed };

  std::string path;
  /// The most that the whole file may hold.
  std::uint64_t sizeLimit = 0;
  std::uint64_t resumeFrom = 0;
  /// For the whole transfer. With 0 only a stall ends it.
  double timeoutSeconds = 0;
  /// Gives false when it can't keep the bytes.
  std::function<bool(std::string_view bytes)> onBytes;
  std::function<void(End, const std::string& error)> onEnd;
};

/// The one thread that talks to the service root. Any thread may ask it, and every answer comes on its own.
class Network final : public Reachability {
 public:
  using TransferId = std::uint64_t;

  static constexpr double kDefaultTimeout = 20;

  /// `root` is a file, http or https address.
  explicit Network(std::string root);
  ~Network() override;

  /// Ends the thread. Nothing is answered from then on.
  void Stop();
  void SetOn(bool on);
  bool IsReachable() const override;
  /// Blocks until there is nothing left to do.
  void Settle();

  void Fetch(std::string path, std::uint64_t sizeLimit, Reply<std::string> reply,
             double timeoutSeconds = kDefaultTimeout);
  void FetchJson(std::string path, Reply<Json> reply, double timeoutSeconds = kDefaultTimeout);
  /// Runs a job on the network's thread, after those posted before it.
  void Post(Action job);

  // For jobs on the network's thread.

  TransferId Start(Transfer transfer);
  /// Drops a transfer without its `onEnd`.
  void Abort(TransferId id);

 private:
  class Connection;

  void Loop();
  /// Has the thread look for work at once.
  void Wake();
  void RunJobs();
  void EndFinishedTransfers();
  void End(TransferId id, Transfer::End end, const std::string& error);

  const std::string _root;
  /// Whether the root is on this machine.
  const bool _local;
  /// Made by the thread when it begins, under the mutex.
  std::unique_ptr<void, void (*)(void*)> _multi;
  std::atomic<bool> _on = true;
  std::atomic<bool> _stopping = false;

  std::mutex _mutex;
  std::condition_variable _settled;
  std::vector<Action> _jobs;
  bool _busy = false;

  std::map<TransferId, std::unique_ptr<Connection>> _connections;
  TransferId _lastId = 0;
  std::thread _thread;
};
