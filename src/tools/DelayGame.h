#pragma once

#include <functional>

#include "tools/Single.h"

namespace Sablecrest {

/// Runs deferred work on the main thread, by game time. Any thread may add to it, also before it is created.
/// Work that falls due in the same frame runs newest first; work whose owner has gone is dropped.
class DelayGame final : public ComponentSingle<DelayGame> {
 public:
  static void Add(Owner owner, Action action, double seconds);
  /// Calls `action` every frame with the seconds left, until they have run out.
  static void Add(Owner owner, std::function<void(float)> action, double seconds);

 protected:
  void OnUpdate(float) override;
};

}  // namespace Sablecrest
