/*
 * Converts between local calendar time and Unix milliseconds, and derives the player's day number
 * from the stored first opening. Both conversions shift by one origin that is fixed for the run,
 * so they undo each other. GetFirstOpenTime must run before the day or the tag is asked for.
 */
#include "core/DayManager.h"

#include "core/LogUtils.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "platform/device/Clock.h"

namespace {

/// 0001-01-01 00:00 and 9999-12-31 23:59:59.999 UTC, in Unix milliseconds.
constexpr std::int64_t kEarliestUnixTime = -62'135'596'800'000;
constexpr std::int64_t kLatestUnixTime = 253'402'300'799'999;

/// 1970-01-01 00:00 UTC on the local calendar, fixed for the run.
struct Origin {
  DateTime origin = DateTime{}.AddSeconds(app().device().clock->UtcOffsetSeconds());
};

}  // namespace

std::int64_t DayManager::ToUnixTime(DateTime dateTime) {
  return dateTime.milliseconds - app().Static<Origin>().origin.milliseconds;
}

DateTime DayManager::ToDateTime(std::int64_t unixTime) {
  return {app().Static<Origin>().origin.milliseconds + unixTime};
}

std::int64_t DayManager::GetStoredTime(std::string_view key, std::int64_t fallback) {
  const std::int64_t stored = PrefsUtil::GetLong(key, fallback);
  if (stored >= kEarliestUnixTime && stored <= kLatestUnixTime) return stored;
  LogUtils::Log(fmt::format("DayManager: {} holds no moment: {}", key, stored));
  return fallback;
}

void DayManager::GetFirstOpenTime() {
  firstOpenTime = GetStoredTime(PrefsKeys::FirstOpenTime, -1);
  // -1 lies inside the accepted range, so it comes back as the sign of no stored time; a damaged
  // value ends here too and starts the count anew from now.
  if (firstOpenTime == -1) {
    firstOpenTime = ToUnixTime(app().Now());
    PrefsUtil::SetLong(PrefsKeys::FirstOpenTime, firstOpenTime);
  }
  LogUtils::Log(fmt::format("DayManager: {}   {}", GetDateAndDayTag(), firstOpenTime));
}

// Counts whole days from the exact moment to today's midnight: opened on 1 March at 15:00, 2 March
// is 9 hours on and still day 1, 3 March is 33 hours on and day 2.
int DayManager::GetDay() const { return app().Now().Date().DaysSince(ToDateTime(firstOpenTime)) + 1; }

std::string DayManager::GetDateAndDayTag() const {
  std::string tag = fmt::format("{}-{}", ToDateTime(firstOpenTime).ToDateDigits(), GetDay());
  LogUtils::Log("dateAndDayTag: " + tag);
  return tag;
}
