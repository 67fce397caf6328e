#pragma once

#include <memory>

class AdNetwork;
class Backend;
class Cipher;
class Consent;
class EventAnalytics;
class PackDelivery;
class PageAnalytics;
class Reachability;
class RemoteValues;
class SocialAnalytics;

/// The outside services. They are asked on the main thread unless they say otherwise, and never keep it
/// waiting. Their answers come on any thread, so callers wrap them in `OnMainThread`.
struct Online {
  std::shared_ptr<AdNetwork> ads;
  std::shared_ptr<Consent> consent;
  std::shared_ptr<PageAnalytics> pages;
  std::shared_ptr<EventAnalytics> events;
  std::shared_ptr<SocialAnalytics> social;
  std::shared_ptr<RemoteValues> remoteValues;
  std::shared_ptr<Backend> backend;
  std::shared_ptr<PackDelivery> packs;
  std::shared_ptr<Cipher> cipher;
  std::shared_ptr<Reachability> network;
};

/// The running app's.
Online& online();
