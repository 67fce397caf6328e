#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Signal.h"

/// An event's parameters in the order they are sent. An event without any is sent as its name alone.
using EventParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// The service that counts pages.
class PageAnalytics {
 public:
  virtual ~PageAnalytics() = default;

  virtual void Start(const std::string& appKey, const std::string& channel, bool logging) = 0;
  virtual void Event(const std::string& name, const EventParameters& parameters) = 0;
  virtual void PageBegin(const std::string& page) = 0;
  virtual void PageEnd(const std::string& page) = 0;
};

/// The event-analytics service, with its standard names.
class EventAnalytics {
 public:
  static constexpr const char* kScreenView = "screen_view";
  static constexpr const char* kScreenClass = "screen_class";
  static constexpr const char* kScreenName = "screen_name";
  static constexpr const char* kCampaign = "campaign";
  static constexpr const char* kCampaignId = "campaign_id";
  static constexpr const char* kCreativeFormat = "creative_format";
  static constexpr const char* kCreativeSlot = "creative_slot";
  static constexpr const char* kSourcePlatform = "source_platform";
  static constexpr const char* kMedium = "medium";
  static constexpr const char* kSource = "source";

  virtual ~EventAnalytics() = default;

  virtual void Event(const std::string& name, const EventParameters& parameters) = 0;
};

/// A social network's app events.
class SocialAnalytics {
 public:
  virtual ~SocialAnalytics() = default;

  virtual bool IsStarted() const = 0;
  /// `completed` may come on any thread.
  virtual void Start(Action completed) = 0;
  virtual void ActivateApp() = 0;
  virtual void Event(const std::string& name, const EventParameters& parameters) = 0;
};
