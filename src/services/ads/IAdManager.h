#pragma once

/// An adapter over an ad network. The game shows rewarded videos only.
class IAdManager {
 public:
  virtual ~IAdManager() = default;

  virtual void ShowRewarded() = 0;
  virtual bool IsReadyRewarded() const = 0;
};
