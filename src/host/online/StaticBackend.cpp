#include "host/online/StaticBackend.h"

#include <algorithm>

#include "host/online/Disk.h"
#include "host/online/Network.h"

namespace {

constexpr std::uint64_t kLargestFile = 8 << 20;
constexpr std::string_view kFileScheme = "file://";

class StaticApp final : public BackendApp {
 public:
  StaticApp(std::shared_ptr<Network> network, const BackendOptions& options)
      : _network(std::move(network)),
        _documents("documents/" + options.projectId + "/"),
        _storage("storage/" + options.storageBucket + "/") {}

  void GetDocument(const std::string& path, Reply<Json> reply) override {
    _network->FetchJson(_documents + path + ".json", [path, reply](Outcome outcome, Json document) {
      if (outcome.ok() && !document.isObject()) return reply(Outcome::Failure(path + " is no document"), {});
      reply(std::move(outcome), std::move(document));
    });
  }

  void Query(const std::string& collection, std::optional<FieldEquals> where,
             Reply<std::vector<Json>> reply) override {
    _network->FetchJson(_documents + collection + ".json", [=](Outcome outcome, const Json& all) {
      if (!outcome.ok()) return reply(std::move(outcome), {});
      if (!all.isArray() || !std::ranges::all_of(all.AsArray(), &Json::isObject)) {
        return reply(Outcome::Failure(collection + " is no collection"), {});
      }
      std::vector<Json> documents = all.AsArray();
      if (where) std::erase_if(documents, [&](const Json& one) { return one[where->field] != where->value; });
      reply({}, std::move(documents));
    });
  }

  void DownloadFile(const std::string& object, const std::string& fileUrl, Reply<> reply) override {
    if (!fileUrl.starts_with(kFileScheme)) return reply(Outcome::Failure(fileUrl + " is no file address"));
    const std::string file = fileUrl.substr(kFileScheme.size());
    _network->Fetch(_storage + object, kLargestFile,
                    [file, reply](Outcome outcome, const std::string& bytes) {
                      if (outcome.ok() && !Disk::Write(file, bytes))
                        outcome = Outcome::Failure("can't write " + file);
                      reply(std::move(outcome));
                    });
  }

 private:
  const std::shared_ptr<Network> _network;
  const std::string _documents;
  const std::string _storage;
};

}  // namespace

StaticBackend::StaticBackend(std::shared_ptr<Network> network, BackendOptions defaultOptions,
                             std::filesystem::path cacheFolder,
                             std::optional<std::filesystem::path> crashFile)
    : _network(std::move(network)),
      _defaultApp(std::make_shared<StaticApp>(_network, defaultOptions)),
      _cacheFolder(std::move(cacheFolder)),
      _crashFile(std::move(crashFile)) {}

void StaticBackend::CheckDependencies(std::function<void(DependencyStatus)> answer) {
  _network->Post([folder = _cacheFolder, answer = std::move(answer)] {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    answer(error ? DependencyStatus::UnavailableMissing : DependencyStatus::Available);
  });
}

std::shared_ptr<BackendApp> StaticBackend::CreateApp(const BackendOptions& options, const std::string&) {
  return std::make_shared<StaticApp>(_network, options);
}

void StaticBackend::EnableCrashReports() {
  if (_crashFile && !_crashReporter) _crashReporter.emplace(*_crashFile);
}
