// Readers of what the service root sends: the pack index and the remote values.

#include "core/RemoteConfigManager.h"
#include "core/TestManager.h"
#include "fuzz/FuzzApp.h"
#include "fuzz/FuzzTarget.h"
#include "host/online/Network.h"
#include "host/online/StaticRemoteValues.h"
#include "host/online/Url.h"
#include "host/online/packs/PackIndex.h"
#include "host/online/packs/PackShelf.h"
#include "platform/online/Online.h"

namespace fs = std::filesystem;

namespace {

/// A service root of its own, which one network, made once, reads.
struct ServiceRoot {
  ~ServiceRoot() { network->Stop(); }

  void Put(const std::string& path, std::string_view bytes) const { WriteWholeFile(root / path, bytes); }

  TemporaryFolder folder;
  fs::path root = folder.path() / "root";
  std::shared_ptr<Network> network = std::make_shared<Network>(Url::OfFile(root));
};

/// Reads the index as the delivery does when it arrives: as JSON, which the delivery takes for no index when
/// it does not parse; then the edition of every pack that it names soundly, and the part that the download of
/// each pack asked for begins.
class PackIndexReader final : public FuzzTarget {
 public:
  void Feed(std::string_view bytes) override {
    Json index;
    try {
      index = Json::Parse(bytes);
    } catch (const DataError&) {
      // No index, then.
    }
    const PackIndex editions = ReadPackIndex(index);
    for (const char* pack : {"case_guiyirenou", "case_old"}) {
      if (const auto edition = editions.find(pack); edition != editions.end())
        _shelf.PreparePart(pack, edition->second.sha256);
    }
  }

 private:
  TemporaryFolder _folder;
  PackShelf _shelf{_folder.path() / "shipped", _folder.path() / "delivered"};
};

/// Starts the remote values as a launch does, fresh for each document, and reads them.
class RemoteValuesReader final : public FuzzTarget {
 public:
  RemoteValuesReader() { _app.rig().root().AddChild("Switches").AddComponent<TestManager>(); }

  void Feed(std::string_view bytes) override {
    _service.Put("remote-config.json", bytes);
    RemoteConfigManager& manager = *RemoteConfigManager::Instance();
    manager.minAvailableVersionCode = 0;
    manager.NavigationScheme = 1;
    TestManager& switches = *TestManager::Instance();
    switches.starScoreLow = switches.analyzableTimeLow = false;

    online().remoteValues = std::make_shared<StaticRemoteValues>(_service.network, app().device().clock);
    manager.Init();
    for (int step = 0; step < 2; ++step) {
      _service.network->Settle();
      _app.Settle(1);
    }
  }

 private:
  ServiceRoot _service;
  FuzzApp _app;
};

}  // namespace

FUZZ_TARGET(PackIndex, PackIndexReader);
FUZZ_TARGET(RemoteValues, RemoteValuesReader);
