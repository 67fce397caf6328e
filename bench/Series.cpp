/*
 * Has the bot solve the cases in number order until one fails, the caller declines to go on or
 * none is left. Only after a failure does it look for the case's bundle on disk, to tell a case
 * that went wrong from one that the build lacks.
 */
#include "bench/Series.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "cases/content/CaseName.h"
#include "rig/Places.h"
#include "rig/game/Bot.h"

namespace {

/// Whether the build holds the case, in the package or as a pack.
bool IsBuilt(int number) {
  std::string bundle = "case_" + std::string(EnumName(static_cast<CaseName>(number)));
  std::ranges::transform(bundle, bundle.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::filesystem::exists(DistFolder() / "package/assets/Android" / bundle) ||
         std::filesystem::exists(DistFolder() / "online/packs" / (bundle + ".zip"));
}

}  // namespace

SeriesEnd PlaySeries(Bot& bot, const std::function<bool(int solved)>& goOn) {
  SeriesEnd end;
  for (int number = 0; number < SeriesEnd::kCases; ++number) {
    try {
      bot.Solve(number);
    } catch (const RigFailure& failure) {
      end.stop = IsBuilt(number) ? fmt::format("case {}: {}", number, failure.what())
                                 : fmt::format("case {} is not in this build", number);
      break;
    }
    // Set only once the case is solved, so a failure in case 5 leaves 4 here.
    end.lastSolved = number;
    if (goOn && !goOn(number)) break;
  }
  return end;
}
