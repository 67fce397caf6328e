#include "host/online/Network.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>

#include "host/online/Url.h"
#include "host/system/FirstFrame.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Files.h"

namespace {

constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 15;
constexpr long kMostRedirects = 5;
constexpr int kLongestSleepMs = 60'000;
constexpr std::uint64_t kJsonLimit = 1 << 20;

bool HasOutwardInterface() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool outward = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    if (outward && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

void Guarded(const Action& job) {
  try {
    job();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Network: {}", error.what()));
  }
}

}  // namespace

/// A transfer under way.
class Network::Connection {
 public:
  Connection(const Network& network, Transfer what)
      : transfer(std::move(what)), _network(network), _size(transfer.resumeFrom) {
    const std::string url = network._root + "/" + Strings::EscapeUrl(transfer.path);
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "file,http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise quitting waits for a name lookup that is still out.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.timeoutSeconds * 1000));
    Set(CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(transfer.resumeFrom));
    Set(CURLOPT_ERRORBUFFER, _error.data());
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (network._local) Set(CURLOPT_NOPROXY, "*");
    curl_multi_add_handle(network._multi.get(), handle());
  }
  ~Connection() { curl_multi_remove_handle(_network._multi.get(), handle()); }

  CURL* handle() const { return _handle.get(); }

  Transfer::End EndOf(CURLcode code) const {
    using enum Transfer::End;
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK) return Complete;
    if (_size > transfer.sizeLimit) return TooLarge;
    if (code == CURLE_WRITE_ERROR) return NotKept;
    if (code == CURLE_FILE_COULDNT_READ_FILE || status == 404) return NotFound;
    if (code == CURLE_RANGE_ERROR || code == CURLE_BAD_DOWNLOAD_RESUME || status == 416) return CannotResume;
    return Failed;
  }

  std::string ErrorOf(CURLcode code) const {
    if (_size > transfer.sizeLimit) return fmt::format("larger than {} bytes", transfer.sizeLimit);
    return _error.front() ? _error.data() : curl_easy_strerror(code);
  }

  Transfer transfer;

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(handle(), option, value);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* connection) {
    auto& self = *static_cast<Connection*>(connection);
    self._size += count;
    const bool wanted = self._size <= self.transfer.sizeLimit && !self._network._stopping;
    return wanted && self.transfer.onBytes({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
  }

  const Network& _network;
  std::uint64_t _size;
  std::array<char, CURL_ERROR_SIZE> _error{};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

Network::Network(std::string root)
    : _root(root.erase(root.find_last_not_of('/') + 1)),
      _local(Url::IsLocal(_root)),
      _multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
  _thread = std::thread([this] { Loop(); });
}

Network::~Network() { Stop(); }

void Network::Stop() {
  if (_stopping.exchange(true)) return;
  Wake();
  _thread.join();
  _connections.clear();

  std::vector<Action> dropped;
  const std::lock_guard lock(_mutex);
  dropped.swap(_jobs);
  _busy = false;
  _settled.notify_all();
}

void Network::SetOn(bool on) {
  _on = on;
  Wake();
}

bool Network::IsReachable() const { return _on && (_local || HasOutwardInterface()); }

void Network::Settle() {
  std::unique_lock lock(_mutex);
  _settled.wait(lock, [this] { return !_busy; });
}

void Network::Fetch(std::string path, std::uint64_t sizeLimit, Reply<std::string> reply,
                    double timeoutSeconds) {
  const auto file = std::make_shared<std::string>();
  Transfer transfer{.path = path, .sizeLimit = sizeLimit, .timeoutSeconds = timeoutSeconds};
  transfer.onBytes = [file](std::string_view bytes) {
    file->append(bytes);
    return true;
  };
  transfer.onEnd = [file, path, reply = std::move(reply)](Transfer::End end, const std::string& error) {
    if (end == Transfer::End::Complete) return reply({}, std::move(*file));
    reply(Outcome::Failure(fmt::format("{}: {}", path, error)), {});
  };
  Post([this, transfer = std::move(transfer)] { Start(transfer); });
}

void Network::FetchJson(std::string path, Reply<Json> reply, double timeoutSeconds) {
  auto parse = [path, reply = std::move(reply)](Outcome outcome, const std::string& text) {
    Json json;
    try {
      if (outcome.ok()) json = Json::Parse(text);
    } catch (const DataError& error) {
      outcome = Outcome::Failure(fmt::format("{}: {}", path, error.what()));
    }
    reply(std::move(outcome), std::move(json));
  };
  Fetch(std::move(path), kJsonLimit, std::move(parse), timeoutSeconds);
}

void Network::Post(Action job) {
  const std::lock_guard lock(_mutex);
  if (_stopping) return;
  _jobs.push_back(std::move(job));
  _busy = true;
  // Before its loop has begun, the thread runs the jobs anyway.
  if (_multi) curl_multi_wakeup(_multi.get());
}

void Network::Wake() {
  const std::lock_guard lock(_mutex);
  if (_multi) curl_multi_wakeup(_multi.get());
}

Network::TransferId Network::Start(Transfer transfer) {
  const TransferId id = ++_lastId;
  if (IsContainedPath(transfer.path)) {
    _connections.emplace(id, std::make_unique<Connection>(*this, std::move(transfer)));
  } else {
    Post([onEnd = std::move(transfer.onEnd)] { onEnd(Transfer::End::NotFound, "outside the service root"); });
  }
  return id;
}

void Network::Abort(TransferId id) { _connections.erase(id); }

void Network::Loop() {
  // The library is opened and started here, once the game's first frame, which needs none of it, is shown.
  FirstFrame::Await(_stopping);
  [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  {
    const std::lock_guard lock(_mutex);
    _multi.reset(curl_multi_init());
  }
  while (!_stopping) {
    RunJobs();
    while (!_on && !_connections.empty()) {
      End(_connections.begin()->first, Transfer::End::Failed, "no network");
    }
    int running = 0;
    curl_multi_perform(_multi.get(), &running);
    EndFinishedTransfers();
    {
      const std::lock_guard lock(_mutex);
      _busy = !_jobs.empty() || !_connections.empty();
      if (!_busy) _settled.notify_all();
    }
    curl_multi_poll(_multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
  }
}

void Network::RunJobs() {
  std::vector<Action> jobs;
  {
    const std::lock_guard lock(_mutex);
    jobs.swap(_jobs);
  }
  for (const Action& job : jobs) {
    if (!_stopping) Guarded(job);
  }
}

void Network::EndFinishedTransfers() {
  int left = 0;
  while (const CURLMsg* message = _stopping ? nullptr : curl_multi_info_read(_multi.get(), &left)) {
    const auto found = std::ranges::find(_connections, message->easy_handle,
                                         [](const auto& entry) { return entry.second->handle(); });
    if (message->msg != CURLMSG_DONE || found == _connections.end()) continue;
    const CURLcode code = message->data.result;
    End(found->first, found->second->EndOf(code), found->second->ErrorOf(code));
  }
}

void Network::End(TransferId id, Transfer::End end, const std::string& error) {
  const auto onEnd = std::move(_connections.at(id)->transfer.onEnd);
  _connections.erase(id);
  Guarded([&] { onEnd(end, error); });
}
