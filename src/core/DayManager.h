#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Singletons.h"

/// Keeps the moment the game was first opened, and counts the player's days from it.
class DayManager final : public Singleton<DayManager> {
 public:
  static std::int64_t ToUnixTime(DateTime dateTime);
  static DateTime ToDateTime(std::int64_t unixTime);
  /// The Unix time stored under a key, or `fallback` when there is none, or none that lies in the calendar's
  /// years, as only a damaged store's would not.
  static std::int64_t GetStoredTime(std::string_view key, std::int64_t fallback);

  void Init() { GetFirstOpenTime(); }
  /// Reads the moment, which on the first launch is now.
  void GetFirstOpenTime();
  /// 1 until the first midnight that is a full day after the first opening.
  int GetDay() const;
  /// The first-open date and the day number, such as "20310301-4".
  std::string GetDateAndDayTag() const;

  /// Unix milliseconds.
  std::int64_t firstOpenTime = -1;
};
