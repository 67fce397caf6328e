#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/Json.h"

struct Device;
class Network;

struct OutsideOptions {
  /// Holds packs/, analytics/, cache/ and crash reports.
  std::filesystem::path dataFolder;
  /// Holds package/, online/ and the referrer that an installer may have left.
  std::filesystem::path installFolder;
  /// An address to use in place of the settings' "serviceRoot". With neither it is the installed online/.
  std::string serviceRoot;
  /// Whether the run may use the desktop's notifications and the process's crash signals. Without them a
  /// notification is only logged.
  bool desktop = true;
  bool networkOn = true;
};

/// A handle on one run's network. It keeps nothing alive, and does nothing once the run has ended.
class OutsideWorld {
 public:
  OutsideWorld() = default;
  explicit OutsideWorld(std::weak_ptr<Network> network) : _network(std::move(network)) {}

  /// While it is off nothing is reachable and every request fails, those under way included.
  void SetNetworkOn(bool on);
  /// Blocks until every request made so far has been answered. Costs next to nothing when there is none.
  void Settle();

 private:
  std::weak_ptr<Network> _network;
};

/// Gives a device its `online`, `files`, `bridge` and `notifications`, leaving alone any that it has.
/// Its settings, clock, system and workers must be there.
OutsideWorld ConnectOutsideWorld(Device& device, const OutsideOptions& options);

/// The event-analytics journal of a data folder, oldest first: {"event": name, "parameters": {…}, "time":
/// ms}.
Json::Array ReadAnalyticsEvents(const std::filesystem::path& dataFolder);
