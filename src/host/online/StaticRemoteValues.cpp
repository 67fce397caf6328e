#include "host/online/StaticRemoteValues.h"

#include <algorithm>

#include "host/online/Network.h"
#include "platform/device/Clock.h"

StaticRemoteValues::StaticRemoteValues(std::shared_ptr<Network> network, std::shared_ptr<Clock> clock)
    : _network(std::move(network)), _clock(std::move(clock)) {}

void StaticRemoteValues::SetDefaults(Json defaults) {
  const std::lock_guard lock(_mutex);
  _defaults = std::move(defaults);
}

void StaticRemoteValues::Configure(Settings settings) {
  const std::lock_guard lock(_mutex);
  _settings = settings;
}

void StaticRemoteValues::Fetch(double cacheSeconds, Reply<> reply) {
  const std::lock_guard lock(_mutex);
  const double freshFor = std::max(cacheSeconds, _settings.minimumFetchIntervalSeconds) * 1000;
  if (_fetchedAt && static_cast<double>(_clock->UnixMilliseconds() - *_fetchedAt) < freshFor) {
    return _network->Post([reply] { reply({}); });
  }

  const auto keep = [this, reply](Outcome outcome, Json values) {
    if (outcome.ok() && !values.isObject()) outcome = Outcome::Failure("the remote values are no object");
    if (outcome.ok()) {
      const std::lock_guard keeping(_mutex);
      _fetched = std::move(values);
      _fetchedAt = _clock->UnixMilliseconds();
    }
    reply(std::move(outcome));
  };
  const double timeout = _settings.fetchTimeoutSeconds;
  _network->FetchJson("remote-config.json", keep, timeout > 0 ? timeout : Network::kDefaultTimeout);
}

void StaticRemoteValues::Activate(Reply<> reply) {
  {
    const std::lock_guard lock(_mutex);
    _active = _fetched;
  }
  reply({});
}

int StaticRemoteValues::GetInt(std::string_view key) const {
  const Json value = Value(key);
  return value.isNull() ? 0 : value.AsInt();
}

bool StaticRemoteValues::GetBool(std::string_view key) const {
  const Json value = Value(key);
  return !value.isNull() && value.AsBool();
}

Json StaticRemoteValues::Value(std::string_view key) const {
  const std::lock_guard lock(_mutex);
  return _active[key].isNull() ? _defaults[key] : _active[key];
}
