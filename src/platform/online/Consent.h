#pragma once

#include "platform/online/Outcome.h"

/// Asks the player, where that is required, whether advertisements may be requested.
class Consent {
 public:
  struct Parameters {
    bool tagForUnderAgeOfConsent = false;
  };

  virtual ~Consent() = default;

  virtual void Update(Parameters parameters, Reply<> reply) = 0;
  /// Answers when the form is dismissed, or at once when none is needed.
  virtual void ShowFormIfRequired(Reply<> reply) = 0;
  virtual bool CanRequestAds() const = 0;
};
