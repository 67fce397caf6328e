/*
 * Sends the game's events to the page, event and social services, and keeps the advertisement
 * totals behind the revenue events. The other reporting methods build their parameters and go
 * through `TrackEvent`, which logs them, adds the install attribution and passes them on.
 * `RemindPlus` books revenue and hands the reports on it to `DelayGame`. Its counters and the
 * lists of what has been reported live in the preferences, so they outlast a run.
 */
#include "core/analytics/BuriedPointHelper.h"

#include <algorithm>
#include <limits>

#include "cases/progress/CaseManager.h"
#include "core/DayManager.h"
#include "core/GlobalConstant.h"
#include "core/LogUtils.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "platform/base/Strings.h"
#include "platform/online/Online.h"
#include "services/attribution/InstallReferrer.h"
#include "tools/DelayGame.h"

namespace {

constexpr const char* kChannel = "GooglePlay";
constexpr double kEarlySeconds = 48 * 3600;

constexpr int microUnitFactor = 1'000'000;
constexpr int _rewarded[] = {4, 5, 6, 7, 8, 10, 12, 15, 20};
// In hundredths of a unit, so that the marks are exact.
constexpr int _revenue_48[] = {1, 2, 3, 30, 40, 50, 60};
// Must stay in ascending order, because `ReportDayRevenue` stops at the first mark that is not
// reached.
constexpr int _revenue_24[] = {1, 2, 3, 4, 5, 6, 7, 10, 20, 30, 40, 50, 60, 70};

// One hundredth is 10,000 micro-units, so a mark of 30 becomes 300,000.
constexpr int MicroUnits(int hundredths) { return hundredths * (microUnitFactor / 100); }
std::string DecimalText(int hundredths) { return fmt::format("{}", hundredths / 100.0); }
// The text without its point: 3 gives "0.03" and then "003", while 30 gives "0.3" and then "03".
std::string EventSuffix(int hundredths) { return Strings::Replace(DecimalText(hundredths), ".", ""); }

// Stops at the type's limits instead of overflowing. For a positive `b`, `a` is first lowered to
// at most the maximum less `b`, so the largest int plus 1 stays the largest int.
template <class T>
T SaturatingSum(T a, T b) {
  using Limits = std::numeric_limits<T>;
  return b > 0 ? std::min(a, Limits::max() - b) + b : std::max(a, Limits::min() - b) + b;
}

std::string Describe(const EventParameters& parameters) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : parameters) pairs.push_back(name + ": {" + value.value_or("") + "}");
  return Strings::Join(pairs, ",");
}

std::string DayTag() { return DayManager::Instance()->GetDateAndDayTag(); }

}  // namespace

void BuriedPointHelper::Init() {
  online().pages->Start(app().settings()["analyticsKey"].ToText(), kChannel, GlobalConstant::TEST_MODE());
  // The social service is activated at once if it already runs, otherwise from the callback of its
  // start.
  if (online().social->IsStarted()) return online().social->ActivateApp();
  online().social->Start(OnMainThread(this, [] { online().social->ActivateApp(); }));
}

void BuriedPointHelper::TrackEvent(const std::string& key, EventParameters args) {
  LogUtils::Log(key + " " + Describe(args));
  // Added after the log line, which therefore shows just the caller's own parameters.
  if (const auto attribution = Sablecrest::InstallReferrer::InstallReferrer::PointAdDetail()) {
    for (const auto& [name, value] : *attribution) args.emplace_back(name, value.value_or(""));
  }
  online().pages->Event(key, args);
  online().events->Event(key, args);
  // Until the social service has started, it is handed just the events without parameters.
  // Attribution counts as parameters here.
  if (args.empty() || online().social->IsStarted()) online().social->Event(key, args);
}

void BuriedPointHelper::AllPage(const std::string& position) {
  TrackEvent("all_page", {{"position", position}});
  const Ref<CaseManager> openCase = CaseManager::Instance();
  const std::string prefix =
      openCase && openCase->caseConfig ? EnumName(openCase->caseConfig->caseName) : "界面";
  TrackEvent(EventAnalytics::kScreenView, {{EventAnalytics::kScreenClass, "MainActivity"},
                                           {EventAnalytics::kScreenName, prefix + "_" + position}});
}

void BuriedPointHelper::AllButtonClick(const std::string& position) {
  TrackEvent("all_button", {{"position", position}});
}

void BuriedPointHelper::PassLevel(const std::string& id) {
  // The stored list of ids makes a repeated pass silent.
  if (PrefsUtil::HasStringListValue(PrefsKeys::PassLevel, id)) return;
  PrefsUtil::AddStringListValue(PrefsKeys::PassLevel, id);
  TrackEvent("pass_level", {{"levelId", id}, {"day", DayTag()}});
}

// Sends the same fact in two shapes: for case 2 and star 3, one event has the parameter "case2"
// with "3", the other has "data" with "case_2_3".
void BuriedPointHelper::UseStar(int caseIndex, int useStarIndex) {
  TrackEvent("pass_level_star", {{fmt::format("case{}", caseIndex), std::to_string(useStarIndex)}});
  TrackEvent("pass_level_star", {{"data", fmt::format("case_{}_{}", caseIndex, useStarIndex)}});
}

void BuriedPointHelper::CaseSteps(int caseName, int type, const std::string& id) {
  const std::string key = PrefsKeys::CaseSteps(caseName);
  // The store holds the number of the coming step, so the event carries the value from before the
  // increment. With 4 stored, case 2, type 5 and id "a" report "2_4_5_a" and leave 5 behind.
  const int step = app().store().GetInt(key);
  PrefsUtil::SetInt(key, SaturatingSum(step, 1));
  TrackEvent("pass_level_all",
             {{"data", fmt::format("{}_{}_{}_{}", caseName, step, type, id)}, {"day", DayTag()}});
}

void BuriedPointHelper::RemindPlus(int adRevenue, const std::string& adType) {
  using Sablecrest::DelayGame;
  const DateTime firstOpen = DayManager::ToDateTime(DayManager::Instance()->firstOpenTime);
  if (app().Now().SecondsSince(firstOpen) < kEarlySeconds) {
    DelayGame::Add(
        this, [this, adRevenue] { ReportEarlyRevenue(adRevenue); }, 0);
  }

  const int dayTotal = SaturatingSum(app().store().GetInt(PrefsKeys::TotalAdRevenue_day), adRevenue);
  PrefsUtil::SetInt(PrefsKeys::TotalAdRevenue_day, dayTotal);
  // `dayTotal` is captured by value, so the report judges the total as it stood after this
  // advertisement, even if another is booked before it runs.
  DelayGame::Add(
      this, [this, dayTotal] { ReportDayRevenue(dayTotal); }, 0);

  if (adType != "rewarded") return;
  const int videos = SaturatingSum(app().store().GetInt(PrefsKeys::TotalUserVideo), 1);
  PrefsUtil::SetInt(PrefsKeys::TotalUserVideo, videos);
  // Reported just when the count equals a mark: the 12th video sends "video_end_12", the 11th
  // nothing.
  if (std::ranges::count(_rewarded, videos) > 0) TrackEvent(fmt::format("video_end_{}", videos));
}

void BuriedPointHelper::ReportEarlyRevenue(int adRevenue) {
  const std::int64_t total = PrefsUtil::GetLong(PrefsKeys::TotalAdRevenue_48, 0);
  PrefsUtil::SetLong(PrefsKeys::TotalAdRevenue_48, SaturatingSum<std::int64_t>(total, adRevenue));
  for (const int step : _revenue_48) {
    // Counts the multiples of the mark passed by this amount, using the total from before it. With
    // a total of 25,000 and 20,000 added, the mark of 10,000 gives (5,000 + 20,000) / 10,000 = 2
    // events, for 30,000 and 40,000.
    const std::int64_t crossed = (total % MicroUnits(step) + adRevenue) / MicroUnits(step);
    for (std::int64_t i = 0; i < crossed; ++i) TrackEvent("ad_value48_" + EventSuffix(step));
  }
}

void BuriedPointHelper::ReportDayRevenue(int dayTotal) {
  // Unlike the early marks, a mark is sent once as long as it stays in the stored list. A total of
  // 25,000 reports 0.01 and 0.02 and returns at 0.03, which needs 30,000.
  for (const int threshold : _revenue_24) {
    const std::string text = DecimalText(threshold);
    if (dayTotal < MicroUnits(threshold)) return;
    if (PrefsUtil::HasStringListValue(PrefsKeys::TotalAdRevenue_day_list, text)) continue;
    PrefsUtil::AddStringListValue(PrefsKeys::TotalAdRevenue_day_list, text);
    TrackEvent("ad_value24_" + EventSuffix(threshold));
  }
}

void OnReportedClick(Owner owner, Button& button, std::string position, Action action) {
  button.onClick.Connect(std::move(owner), [position = std::move(position), action = std::move(action)] {
    // Reported first, so the click precedes any event that the action itself raises.
    BuriedPointHelper::Instance()->AllButtonClick(position);
    action();
  });
}
