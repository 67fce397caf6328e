#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct zip;

/// A zip file held in memory. Any thread may read it; whatever is wrong with it is a `DataError`.
class Archive {
 public:
  explicit Archive(std::string bytes);

  bool Has(const std::string& entry) const;
  std::string Read(const std::string& entry) const;
  std::vector<std::string> Entries() const;

 private:
  std::string _bytes;
  std::unique_ptr<zip, void (*)(zip*)> _zip;
  mutable std::mutex _mutex;
};
