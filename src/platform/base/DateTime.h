#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A local date and time, to the millisecond.
struct DateTime {
  /// Since 1970-01-01 00:00 on the local calendar.
  std::int64_t milliseconds = 0;

  /// 0001-01-01 00:00.
  static DateTime Earliest();
  /// Reads what `ToString` writes.
  static std::optional<DateTime> Parse(std::string_view text);
  /// "2031-03-01 15:04:05.678", in every locale.
  std::string ToString() const;
  /// "20310301".
  std::string ToDateDigits() const;

  /// The midnight that began this day.
  DateTime Date() const;
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;
  /// Whole days, the fraction cut off.
  int DaysSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;
};
