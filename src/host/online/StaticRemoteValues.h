#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "platform/online/RemoteValues.h"

class Clock;
class Network;

/// Remote values from the service root's remote-config.json. The network must be stopped before this is
/// destroyed.
class StaticRemoteValues final : public RemoteValues {
 public:
  StaticRemoteValues(std::shared_ptr<Network> network, std::shared_ptr<Clock> clock);

  void SetDefaults(Json defaults) override;
  void Configure(Settings settings) override;
  void Fetch(double cacheSeconds, Reply<> reply) override;
  void Activate(Reply<> reply) override;
  int GetInt(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;

 private:
  Json Value(std::string_view key) const;

  const std::shared_ptr<Network> _network;
  const std::shared_ptr<Clock> _clock;
  mutable std::mutex _mutex;
  Settings _settings;
  Json _defaults, _fetched, _active;
  std::optional<std::int64_t> _fetchedAt;
};
