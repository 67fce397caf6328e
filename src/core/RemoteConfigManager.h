#pragma once

#include "core/Singletons.h"

struct Outcome;

/// The values that the publisher sets from outside, read once per launch. Until they arrive, and when they
/// never do, each keeps its start value.
class RemoteConfigManager final : public Singleton<RemoteConfigManager> {
 public:
  /// Returns at once; the service does its work away from the main thread.
  void Init();
  void SetDefaults();
  /// Calls `onRead` once the values are fetched, activated and read, and never when that fails.
  void FetchAndGetValues(Action onRead = {});
  void GetValues();
  /// Opens the version notice when this version is below the minimum known so far.
  bool CheckVersionAvailable() const;

  int minAvailableVersionCode = 0;
  /// How the guide moves the case hub: 1 changes its page, 2 its tab.
  int NavigationScheme = 1;

 private:
  void OnFetched(const Outcome& fetch, Action onRead);
  void OnActivated(const Outcome& activation, const Action& onRead);
};
