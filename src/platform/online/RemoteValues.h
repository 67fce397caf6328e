#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/Json.h"
#include "platform/online/Outcome.h"

/// Values that the publisher can change without a new release. Any thread may use it.
class RemoteValues {
 public:
  struct Settings {
    double minimumFetchIntervalSeconds = 0;
    /// 0 leaves it to the service.
    double fetchTimeoutSeconds = 0;
  };

  virtual ~RemoteValues() = default;

  /// An object of the values that hold where the publisher has set none.
  virtual void SetDefaults(Json defaults) = 0;
  virtual void Configure(Settings settings) = 0;
  /// Values fetched less than `cacheSeconds` ago are good enough. None is in force before `Activate`.
  virtual void Fetch(double cacheSeconds, Reply<> reply) = 0;
  virtual void Activate(Reply<> reply) = 0;

  /// A key without a value reads as 0 or false. A value of another kind throws `DataError`.
  virtual int GetInt(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
};
