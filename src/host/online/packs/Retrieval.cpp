/*
 * Holds the state of one request behind a mutex. Reported progress moves it from pending to
 * retrieving. Every ending, cancelling included, goes through one private step that settles
 * status, error and bundle together before the done callback runs.
 */
#include "host/online/packs/Retrieval.h"

#include "platform/assets/Bundle.h"

Retrieval::Retrieval(std::string packName, bool withBundle, Action onDone, Action onCancelled)
    : pack(std::move(packName)),
      wantsBundle(withBundle),
      _onDone(std::move(onDone)),
      _onCancelled(std::move(onCancelled)) {}

Retrieval::~Retrieval() = default;

PackStatus Retrieval::Status() const {
  const std::lock_guard lock(_mutex);
  return _status;
}

PackError Retrieval::Error() const {
  const std::lock_guard lock(_mutex);
  return _error;
}

float Retrieval::Progress() const {
  const std::lock_guard lock(_mutex);
  return _progress;
}

void Retrieval::Cancel() {
  // Ends the request first, so that whatever the cancel callback sets off already finds it done.
  Finish(PackError::Cancelled);
  Invoke(_onCancelled);
}

std::unique_ptr<Bundle> Retrieval::TakeBundle() {
  const std::lock_guard lock(_mutex);
  return std::move(_bundle);
}

void Retrieval::SetProgress(float progress) {
  const std::lock_guard lock(_mutex);
  if (_status == PackStatus::Pending) _status = PackStatus::Retrieving;
  if (_status == PackStatus::Retrieving) _progress = progress;
}

void Retrieval::Finish(PackError error) { End(error, nullptr); }

void Retrieval::Finish(std::unique_ptr<Bundle> bundle) { End(PackError::None, std::move(bundle)); }

void Retrieval::End(PackError error, std::unique_ptr<Bundle> bundle) {
  {
    const std::lock_guard lock(_mutex);
    if (_status == PackStatus::Available || _status == PackStatus::Failed) return;
    _status = error == PackError::None ? PackStatus::Available : PackStatus::Failed;
    _error = error;
    _bundle = std::move(bundle);
    if (error == PackError::None) _progress = 1;
  }
  // Runs after the lock is released, because the callback may ask this request for its status,
  // which would lock the same mutex again.
  Invoke(_onDone);
}
