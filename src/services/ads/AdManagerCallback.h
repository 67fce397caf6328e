#pragma once

enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };

/// What an ad adapter reports to, on the main thread.
class AdManagerCallback {
 public:
  virtual void OnLoadSucceeded(AdType type) = 0;
  virtual void OnShow(AdType type) = 0;
  virtual void OnClosed(AdType type) = 0;
  virtual void OnRewarded(AdType type) = 0;
  virtual void OnShowError(AdType type) = 0;
  virtual void OnSkip(AdType type) = 0;

 protected:
  ~AdManagerCallback() = default;
};
