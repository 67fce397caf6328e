#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "platform/device/Package.h"

/// A package that starts reading one of its files at once, on a thread of its own, for the first read of that
/// file to take. Every other read, and any later one of the same file, goes to the package it wraps.
class ReadAheadPackage final : public Package {
 public:
  ReadAheadPackage(std::shared_ptr<const Package> package, std::string url);
  ~ReadAheadPackage() override;

  std::string DataPath() const override { return _package->DataPath(); }
  Result Read(const std::string& url) const override;

 private:
  std::shared_ptr<const Package> _package;
  const std::string _url;
  mutable std::mutex _mutex;
  /// Until it is taken.
  mutable std::future<Result> _ahead;
};
