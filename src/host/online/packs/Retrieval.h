#pragma once

#include <mutex>

#include "platform/online/PackDelivery.h"

/// One request for a pack, shared by the game, which polls it, and the network's thread, which moves it on.
class Retrieval final : public BundleRequest {
 public:
  /// `onDone` and `onCancelled` may be absent.
  Retrieval(std::string pack, bool wantsBundle, Action onDone, Action onCancelled);
  ~Retrieval() override;

  PackStatus Status() const override;
  PackError Error() const override;
  float Progress() const override;
  void Cancel() override;
  std::unique_ptr<Bundle> TakeBundle() override;

  void SetProgress(float progress);
  /// Only the first ending counts.
  void Finish(PackError error);
  void Finish(std::unique_ptr<Bundle> bundle);

  const std::string pack;
  const bool wantsBundle;

 private:
  void End(PackError error, std::unique_ptr<Bundle> bundle);

  const Action _onDone;
  const Action _onCancelled;
  mutable std::mutex _mutex;
  PackStatus _status = PackStatus::Pending;
  PackError _error = PackError::None;
  float _progress = 0;
  std::unique_ptr<Bundle> _bundle;
};
