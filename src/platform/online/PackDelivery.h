#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Signal.h"

class Bundle;

enum class PackStatus { Pending, Retrieving, Available, Failed };
ENUM_NAMES(PackStatus, Pending, Retrieving, Available, Failed)

enum class PackError { None, NetworkError, PackUnavailable, PackDamaged, StorageError, Cancelled };
ENUM_NAMES(PackError, None, NetworkError, PackUnavailable, PackDamaged, StorageError, Cancelled)

/// The retrieval of one pack, to be polled. Dropping it does not cancel it.
class PackRequest {
 public:
  virtual ~PackRequest() = default;

  virtual PackStatus Status() const = 0;
  virtual PackError Error() const = 0;
  /// From 0 to 1.
  virtual float Progress() const = 0;
  /// Ends this request. The download goes on while another request wants the same pack.
  virtual void Cancel() = 0;

  bool IsDone() const {
    const PackStatus status = Status();
    return status == PackStatus::Available || status == PackStatus::Failed;
  }
};

/// A retrieval that goes on to open the pack's bundle.
class BundleRequest : public PackRequest {
 public:
  /// Once, after it is done without an error.
  virtual std::unique_ptr<Bundle> TakeBundle() = 0;
};

/// Several packs that were asked for together.
struct PackBatch {
  /// By pack name, in the order asked for.
  std::vector<std::pair<std::string, std::shared_ptr<PackRequest>>> requests;

  void Reset() { requests.clear(); }
};

/// Brings on-demand packs to the device. A bundle that ships in the package counts as delivered.
class PackDelivery {
 public:
  virtual ~PackDelivery() = default;

  virtual bool IsDownloaded(const std::string& pack) const = 0;
  virtual std::shared_ptr<PackRequest> RetrievePack(const std::string& pack) = 0;
  virtual std::shared_ptr<BundleRequest> RetrieveBundle(const std::string& pack) = 0;
  /// `completed` comes on any thread once every request is done, whatever became of them.
  virtual std::shared_ptr<PackBatch> RetrievePacks(const std::vector<std::string>& packs,
                                                   Action completed) = 0;
};
