/*
 * Checks two services that depend on the device: the campaign data an installer leaves behind, and
 * local notifications. The referrer tests write a sealed text into a temporary install folder,
 * launch the game on it and read the analytics events that result. The notification test schedules
 * several messages, moves time and focus, and reads what was shown from the log.
 */
#include <gmock/gmock.h>

#include "core/analytics/BuriedPointHelper.h"
#include "host/online/native/DesktopBridge.h"
#include "platform/base/Strings.h"
#include "rig/Rig.h"
#include "services/attribution/InstallReferrer.h"
#include "services/notifications/Notification.h"

namespace {

using namespace std::chrono_literals;
using Sablecrest::InstallReferrer::InstallReferrer;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
/// {"campaign_name":"Spring","campaign_id":1234567890,"ad_id":"7","adgroup_id":null}
const std::string kSealed =
    "9d3a1f4c28bb63d6050bd8bd6617a5fc4a8e0a60e0de2c0bbe2204e51ec60560bb1129a0c64671076eae37fc3c4cb4c17e"
    "2b6a6a03b44517257c317c9352a992d5d8e21d5fd094bf9d86dd22e1bba0d6b0349c2b9efb51faf249568a0f44397e8d";

// The JSON is escaped as a whole, since its quotes, braces and spaces do not belong in a query
// value. The leading "stray" has no value and the text ends in a line break, and a reader has to
// cope with both.
std::string Referrer(const std::string& source, const std::string& sealed) {
  const std::string content =
      R"({"app": 1, "t": 2, "source": {"nonce": "a0a1a2a3 a4a5a6a7 a8a9aaab", "data": ")" + sealed + "\"}}";
  return "stray&utm_source=" + source + "&utm_content=" + Strings::EscapeUrl(content) + "\n";
}

/// A first launch beside the referrer that an installer has left.
class Installation {
 public:
  // The file, the key and the bridge must be in place before Launch, because the referrer is
  // looked for at the first start. The lambda stays in the rig's options and holds this, so the
  // object must not be moved.
  explicit Installation(const std::string& referrer, const std::string& key = kKey) {
    WriteWholeFile(_folder.path() / DesktopBridge::kReferrerFile, referrer);
    rig.options.settings.Set("referrer", Json::Members{{"source", "social"}, {"key", key}});
    rig.options.adjustDevice = [this](Device& device) {
      device.bridge =
          std::make_shared<DesktopBridge>(device, OutsideOptions{.installFolder = _folder.path()});
    };
    rig.Launch();
    rig.Wait(0.5);
  }

  Rig rig;

 private:
  TemporaryFolder _folder;
};

TEST(InstallReferrerTest, ACampaignIsReportedAndMarksTheFirstRunsEvents) {
  Installation installed(Referrer("social", kSealed));
  Rig& rig = installed.rig;
  // The same event is sent in the first and in the second run. Only the first copy carries the
  // attribution, so the second has empty parameters.
  BuriedPointHelper::Instance()->TrackEvent("later");
  rig.Quit();
  rig.Launch();
  rig.Wait(0.5);
  BuriedPointHelper::Instance()->TrackEvent("later");

  // The ad name is missing from the sealed data and arrives as an empty string. The id 1234567890
  // is cut to its first six digits, "123456".
  const std::string attribution = R"("adsource":"social","adname":"","adgroud":"Spring"})";
  EXPECT_EQ(Json(rig.Events("campaign_details")).Dump(),
            R"([{"campaign":"Spring","campaign_id":"123456","creative_slot":"unknown","medium":"cpc",)"
            R"("source":"social",)" +
                attribution + "]");
  EXPECT_EQ(Json(rig.Events("later")).Dump(), "[{" + attribution + ",{}]");
}

TEST(InstallReferrerTest, AnythingElseSendsNothing) {
  // In order: a changed first byte, an odd number of hex digits, no key, a source other than the
  // configured "social", a percent sign with no digits after it, and parameters without names.
  const std::pair<std::string, std::string> cases[] = {
      {Referrer("social", "00" + kSealed.substr(2)), kKey},
      {Referrer("social", kSealed + "0"), kKey},
      {Referrer("social", kSealed), ""},
      {Referrer("elsewhere", kSealed), kKey},
      {"utm_source=social&utm_content=%7B%", kKey},
      {"&=&", kKey},
  };
  for (const auto& [referrer, key] : cases) {
    SCOPED_TRACE(referrer);
    Installation installed(referrer, key);
    EXPECT_THAT(installed.rig.Events("campaign_details"), IsEmpty());
    EXPECT_FALSE(InstallReferrer::PointAdDetail());
    // Failures may be logged, but the key must not appear in any line.
    EXPECT_THAT(installed.rig.LogLines(), testing::Each(testing::Not(testing::HasSubstr(kKey))));
  }
}

TEST(NotificationTest, EachFiresOnceAndIsRenumberedWhenFocusReturns) {
  Rig rig({.firstScene = ""});
  rig.Launch();
  const auto shown = [&] {
    auto lines = rig.LogLines();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Notification "); });
    return lines;
  };
  auto& notifications = Sablecrest::Notification_Android::Inst();
  notifications.SendNotification("a", "First", "text", 2s, {}, "large_0");
  notifications.SendNotification("b", "Removed", "text", 6s, {}, {});
  // The four numbers run from days down to seconds, so this one is due after one minute.
  notifications.SendNotification("Last", "text", 0, 0, 1, 0, {}, {});
  // At 1.9 s nothing is due. At 2.9 s "First" has fired, and "b", due at 6 s, is removed in time.
  // The wait of 60 s then carries the clock past the minute of "Last", which is shown as number 1
  // again because focus has returned since.
  rig.Wait(1.9);
  EXPECT_THAT(shown(), IsEmpty());

  rig.Wait(1);
  rig.SetFocus(false);
  rig.SetFocus(true);
  notifications.RemoveNotification("b");
  rig.Wait(60);
  EXPECT_THAT(shown(), ElementsAre("Notification 1: First: text", "Notification 1: Last: text"));
}

}  // namespace
