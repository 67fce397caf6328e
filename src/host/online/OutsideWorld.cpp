#include "host/online/OutsideWorld.h"

#include "host/online/Crypto.h"
#include "host/online/Journals.h"
#include "host/online/Network.h"
#include "host/online/StaticBackend.h"
#include "host/online/StaticRemoteValues.h"
#include "host/online/Url.h"
#include "host/online/ads/RememberedConsent.h"
#include "host/online/ads/SponsorNetwork.h"
#include "host/online/native/CacheFiles.h"
#include "host/online/native/DesktopBridge.h"
#include "host/online/native/DesktopNotifications.h"
#include "host/online/packs/StaticPackDelivery.h"
#include "platform/device/Device.h"
#include "platform/online/Online.h"

namespace fs = std::filesystem;

namespace {

fs::path JournalFile(const fs::path& dataFolder, const std::string& service) {
  return dataFolder / "analytics" / (service + ".jsonl");
}

std::string ServiceRoot(const Json& settings, const OutsideOptions& options) {
  if (!options.serviceRoot.empty()) return options.serviceRoot;
  const Json& root = settings["serviceRoot"];
  if (root.isString() && !root.AsString().empty()) return root.AsString();
  return Url::OfFile(options.installFolder / "online");
}

/// The services over one network, which stops before any of them goes.
class Services final : public Online {
 public:
  Services(const Device& device, const OutsideOptions& options, std::shared_ptr<Network> over)
      : _network(std::move(over)) {
    const fs::path& data = options.dataFolder;
    ads = std::make_shared<SponsorNetwork>(_network, device.images);
    consent = std::make_shared<RememberedConsent>(_network);
    pages = std::make_shared<PageJournal>(JournalFile(data, "pages"), device.clock);
    events = std::make_shared<EventJournal>(JournalFile(data, "events"), device.clock);
    social = std::make_shared<SocialJournal>(JournalFile(data, "social"), device.clock);
    remoteValues = std::make_shared<StaticRemoteValues>(_network, device.clock);
    backend = std::make_shared<StaticBackend>(
        _network, BackendOptions::From(device.settings["houseAds"]), data / "cache",
        options.desktop ? std::optional(data / "crash.txt") : std::nullopt);
    packs = std::make_shared<StaticPackDelivery>(
        _network, PackShelf(options.installFolder / "package/assets/Android", data / "packs"));
    cipher = std::make_shared<AesGcmCipher>();
    network = _network;
  }
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services() { _network->Stop(); }

 private:
  const std::shared_ptr<Network> _network;
};

}  // namespace

void OutsideWorld::SetNetworkOn(bool on) {
  if (const auto network = _network.lock()) network->SetOn(on);
}

void OutsideWorld::Settle() {
  if (const auto network = _network.lock()) network->Settle();
}

OutsideWorld ConnectOutsideWorld(Device& device, const OutsideOptions& options) {
  if (!device.files) device.files = std::make_shared<CacheFiles>(options.dataFolder / "cache");
  if (!device.bridge) device.bridge = std::make_shared<DesktopBridge>(device, options);
  if (!device.notifications) {
    device.notifications = std::make_shared<DesktopNotifications>(
        device.clock, device.workers, fs::absolute(options.installFolder / "package"),
        options.desktop ? std::make_unique<Tray>(device.settings["productName"].ToText()) : nullptr);
  }
  if (device.online) return {};

  const auto network = std::make_shared<Network>(ServiceRoot(device.settings, options));
  network->SetOn(options.networkOn);
  device.online = std::make_shared<Services>(device, options, network);
  return OutsideWorld(network);
}

Json::Array ReadAnalyticsEvents(const fs::path& dataFolder) {
  return Journal::Read(JournalFile(dataFolder, "events"));
}
