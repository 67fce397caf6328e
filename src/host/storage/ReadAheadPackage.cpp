#include "host/storage/ReadAheadPackage.h"

ReadAheadPackage::ReadAheadPackage(std::shared_ptr<const Package> package, std::string url)
    : _package(std::move(package)), _url(std::move(url)) {
  _ahead = std::async(std::launch::async, [package = _package, url = _url] { return package->Read(url); });
}

// Waits for a read still under way, which uses nothing of this one's.
ReadAheadPackage::~ReadAheadPackage() = default;

Package::Result ReadAheadPackage::Read(const std::string& url) const {
  std::future<Result> ahead;
  if (url == _url) {
    const std::lock_guard lock(_mutex);
    ahead = std::move(_ahead);
  }
  return ahead.valid() ? ahead.get() : _package->Read(url);
}
