#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "platform/online/Consent.h"

class Network;

/// Consent that is asked for once, where the service root's consent.json requires it, and then remembered.
/// The network must be stopped before this is destroyed.
class RememberedConsent final : public Consent {
 public:
  /// The store's key for the answer: 1 for yes, 0 for no.
  static constexpr std::string_view kAnswerKey = "ad_consent";

  explicit RememberedConsent(std::shared_ptr<Network> network) : _network(std::move(network)) {}

  void Update(Parameters parameters, Reply<> reply) override;
  void ShowFormIfRequired(Reply<> reply) override;
  bool CanRequestAds() const override;

 private:
  const std::shared_ptr<Network> _network;
  std::atomic<bool> _required = true;
  bool _underAge = false;
};
