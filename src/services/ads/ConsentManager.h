#pragma once

#include "core/Singletons.h"

struct Outcome;

/// Asks for the player's consent and, only when it allows advertisements, starts the ad network.
class ConsentManager final : public BaseManager<ConsentManager> {
 public:
  void InitManager() override;

 private:
  void OnUpdated(const Outcome& update);
  void OnFormDismissed(const Outcome& form);
};
