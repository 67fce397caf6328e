#pragma once

#include "platform/online/AdNetwork.h"

class Images;
class Network;

/// Rewarded advertisements as sponsor cards. An ad unit's creative is the service root's ads/<unit>.json.
class SponsorNetwork final : public AdNetwork {
 public:
  SponsorNetwork(std::shared_ptr<Network> network, std::shared_ptr<Images> images)
      : _network(std::move(network)), _images(std::move(images)) {}

  void Initialize(Action completed) override { completed(); }
  void LoadRewarded(const std::string& adUnit, Reply<std::shared_ptr<RewardedAd>> reply) override;
  /// Loads each ad unit of the settings, and logs how it went.
  void OpenTestSuite() override;

 private:
  const std::shared_ptr<Network> _network;
  const std::shared_ptr<Images> _images;
};
