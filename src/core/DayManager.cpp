#include "core/DayManager.h"

#include "core/LogUtils.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "platform/device/Clock.h"

namespace {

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

void DayManager::GetFirstOpenTime() {
  firstOpenTime = PrefsUtil::GetLong(PrefsKeys::FirstOpenTime, -1);
  if (firstOpenTime == -1) {
    firstOpenTime = ToUnixTime(app().Now());
    PrefsUtil::SetLong(PrefsKeys::FirstOpenTime, firstOpenTime);
  }
  LogUtils::Log(fmt::format("DayManager: {}   {}", GetDateAndDayTag(), firstOpenTime));
}

int DayManager::GetDay() const { return app().Now().Date().DaysSince(ToDateTime(firstOpenTime)) + 1; }

std::string DayManager::GetDateAndDayTag() const {
  std::string tag = fmt::format("{}-{}", ToDateTime(firstOpenTime).ToDateDigits(), GetDay());
  LogUtils::Log("dateAndDayTag: " + tag);
  return tag;
}
