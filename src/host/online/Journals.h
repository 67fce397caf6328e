#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "platform/base/Json.h"
#include "platform/online/Analytics.h"

class Clock;

/// A file of one JSON record a line. When it is full it replaces the one before it, so two are ever kept.
class Journal {
 public:
  static constexpr std::uintmax_t kDefaultLimit = 4 << 20;

  Journal(std::filesystem::path file, std::shared_ptr<Clock> clock, std::uintmax_t limit = kDefaultLimit);

  /// Oldest first, without a line that a crash cut short.
  static Json::Array Read(const std::filesystem::path& file);

  /// Adds the time. A record that can't be written is dropped.
  void Write(Json record);
  void WriteEvent(const std::string& name, const EventParameters& parameters);

 private:
  void Open();

  const std::filesystem::path _file;
  const std::shared_ptr<Clock> _clock;
  const std::uintmax_t _limit;
  std::mutex _mutex;
  std::ofstream _stream;
  std::uintmax_t _size = 0;
};

/// The page-counting service, as a journal.
class PageJournal final : public PageAnalytics, private Journal {
 public:
  using Journal::Journal;

  void Start(const std::string& appKey, const std::string& channel, bool logging) override;
  void Event(const std::string& name, const EventParameters& parameters) override;
  void PageBegin(const std::string& page) override;
  void PageEnd(const std::string& page) override;
};

/// The event-analytics service, as a journal.
class EventJournal final : public EventAnalytics, private Journal {
 public:
  using Journal::Journal;

  void Event(const std::string& name, const EventParameters& parameters) override;
};

/// The social network's app events, as a journal.
class SocialJournal final : public SocialAnalytics, private Journal {
 public:
  using Journal::Journal;

  bool IsStarted() const override { return _started; }
  void Start(Action completed) override;
  void ActivateApp() override;
  void Event(const std::string& name, const EventParameters& parameters) override;

 private:
  bool _started = false;
};
