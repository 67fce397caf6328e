/*
 * Converts between calendar dates, text and a count of milliseconds from the start of 1970, in
 * local time with no zone or daylight saving applied. `Date` finds the midnight that the calendar
 * and text forms start from.
 */
#include "platform/base/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "platform/base/Strings.h"

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

DateTime Midnight(chrono::year_month_day date) {
  return {chrono::local_days(date).time_since_epoch().count() * kMillisecondsPerDay};
}

chrono::year_month_day Calendar(DateTime moment) {
  return chrono::year_month_day(
      chrono::local_days(chrono::days(moment.Date().milliseconds / kMillisecondsPerDay)));
}

}  // namespace

DateTime DateTime::Earliest() { return Midnight(chrono::year(1) / 1 / 1); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The fixed length keeps each `substr` below within the text.
  if (text.size() != std::string_view("2031-03-01 15:04:05.678").size()) return std::nullopt;
  const auto number = [text](int at, int digits) {
    return static_cast<int>(Strings::ParseInteger(text.substr(at, digits)).value_or(0));
  };
  // February 30 runs on into March 2, or March 1 in a leap year, so the comparison at the end
  // refuses it.
  DateTime moment = Midnight(chrono::year(number(0, 4)) / number(5, 2) / number(8, 2));
  moment.milliseconds += ((number(11, 2) * 60 + number(14, 2)) * 60 + number(17, 2)) * 1000 + number(20, 3);
  // Only a well-formed text with every field in range is written back the same.
  return moment.ToString() == text ? std::optional(moment) : std::nullopt;
}

std::string DateTime::ToString() const {
  const auto date = Calendar(*this);
  // Never negative, as `Date` rounds down: 3,723,004 is written 01:02:03.004.
  const std::int64_t time = milliseconds - Date().milliseconds;
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, time / 3'600'000, time / 60'000 % 60, time / 1000 % 60,
                     time % 1000);
}

std::string DateTime::ToDateDigits() const {
  const auto date = Calendar(*this);
  return fmt::format("{:04}{:02}{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

DateTime DateTime::Date() const {
  // Flooring matters before 1970: -1 belongs to the day that starts at -86,400,000, where plain
  // division would give day 0.
  return {chrono::floor<chrono::days>(chrono::milliseconds(milliseconds)).count() * kMillisecondsPerDay};
}

DateTime DateTime::AddSeconds(double seconds) const { return {milliseconds + std::llround(seconds * 1000)}; }

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(milliseconds - earlier.milliseconds) / 1000;
}

int DateTime::DaysSince(DateTime earlier) const {
  // Counts full spans of 24 hours, not changes of date: from 23:00 to 01:00 the next day is 0. For
  // calendar days, pass in two results of `Date`.
  return static_cast<int>((milliseconds - earlier.milliseconds) / kMillisecondsPerDay);
}
