#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Signal.h"
#include "platform/online/Outcome.h"

/// A loaded video that can be shown once.
class RewardedAd {
 public:
  /// Each may come on any thread.
  struct Events {
    Action opened;
    Action failedToShow;
    Action closed;
    /// In millionths of the currency.
    std::function<void(std::int64_t value)> paid;
  };

  virtual ~RewardedAd() = default;

  virtual void SetEvents(Events events) = 0;
  virtual bool CanShow() const = 0;
  /// `rewarded` comes before `closed`, when the video was watched to its end.
  virtual void Show(Action rewarded) = 0;
};

/// The source of rewarded videos.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  /// Answers every time it is asked.
  virtual void Initialize(Action completed) = 0;
  virtual void LoadRewarded(const std::string& adUnit, Reply<std::shared_ptr<RewardedAd>> reply) = 0;
  /// The network's own check of how the game is set up with it, for developers.
  virtual void OpenTestSuite() = 0;
};
