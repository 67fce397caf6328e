/*
 * Drives the ad and house-ad managers through the game's real panels, with a local web server in
 * place of the outside services. A typical test publishes documents, launches, starts one or both
 * ad sources, requests a rewarded ad and leaves its page by a button. The results are read from
 * the callback answers, the analytics events, the saved settings and the music flag. Answers pile
 * up in one list for the whole test, so a later expectation repeats the earlier answers. The
 * sources are started after each launch, because a relaunch brings up the managers anew.
 */
#include "core/TestManager.h"
#include "core/audio/AudioManager.h"
#include "core/ui/widgets/Extensions.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdManager.h"
#include "services/ads/ConsentManager.h"
#include "services/house_ads/InternalAdManager.h"
#include "services/house_ads/kit/InternalAdManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kDocuments = "documents/house-ads/InternalAd/";
constexpr const char* kIcon = "icons/teahouse-cat.png";

class AdsTest : public ServicesFixture {
 protected:
  // This works only while the consent question is still open, because it waits for a button on the
  // form. Once an answer has been saved no form appears, and a test then calls InitManager itself.
  void StartSponsors(const char* button = "btAccept") {
    ConsentManager::Instance()->InitManager();
    rig.Tap(rig.WaitFor(button));
    rig.Wait(0.2);
  }

  void StartHouseAds() {
    Sablecrest::InternalAd::InternalAdManager::Instance().Init();
    rig.Wait(0.5);
  }

  void Request() {
    AdManager::Instance()->ShowRewarded(&app(), "体力", "here", Noting());
    rig.Frame(2);
  }

  void Close(const char* button) {
    rig.Tap(rig.WaitFor(button));
    rig.Frame(2);
  }

  struct App {
    std::string package;
    int weight = 1;
    std::string icon = kIcon;
  };

  // Writes two documents, the list of apps and a version number. Clients compare the number first,
  // so publishing a changed list under an unchanged version has no effect on a client that already
  // holds a list. The doubled braces are fmt escapes: version 5 becomes {"ver_code": 5}.
  void Publish(int version, const std::vector<App>& apps) {
    Json::Array documents;
    for (const auto& [package, weight, icon] : apps) {
      documents.push_back(Json::Members{{"packageName", package},
                                        {"name", package},
                                        {"desc", ""},
                                        {"icon", icon},
                                        {"weight", weight},
                                        {"show", true}});
    }
    Put("ad/detail.json", Json(documents).Dump());
    Put("ad.json", fmt::format(R"({{"ver_code": {}}})", version));
  }

  void Put(const std::string& document, std::string_view text) { server.Put(kDocuments + document, text); }

  /// How often each package is picked in 400 fresh draws.
  std::map<std::string, int> Picks() {
    std::map<std::string, int> picks;
    for (int i = 0; i < 400; ++i) {
      // A pick is held for some time, so without this reset all 400 draws would return the same
      // app. A draw that yields nothing is not counted, and an empty map therefore means that no
      // app was eligible.
      engine().ResetCooldown();
      if (const auto pick = engine().GetRandomDetail({})) ++picks[pick->packageName];
    }
    return picks;
  }

  static Sablecrest::InternalAdManager& engine() { return Sablecrest::InternalAdManager::Inst(); }
  static bool music() { return AudioManager::Instance()->music; }
};

TEST_F(AdsTest, ASponsorCardRewardsOnlyWhenWatchedToItsEnd) {
  Launch();
  StartSponsors();

  Request();
  const double opened = app().time().now;
  rig.Wait(5);
  // Game time stands still while the ad is open, although the rig has run for five seconds.
  EXPECT_EQ(app().time().now, opened);
  EXPECT_FALSE(music());
  EXPECT_FALSE(rig.Find("btCollect"));
  Close("SponsorCard/top/btClose");
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(Sent("showRewarded_fail"), ElementsAre(R"({"fail_status":"close"})"));
  // An empty Json means that the key was never written: closing early does not even store a zero.
  EXPECT_EQ(rig.Get("total_user_video"), Json());
  EXPECT_TRUE(music());

  Request();
  // Close waits for its button to appear, so this line sits through the ad until the reward can be
  // collected.
  Close("btCollect");
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(Sent("showRewarded_complete").size(), 1u);
  EXPECT_EQ(rig.Get("total_user_video"), Json(1));
  EXPECT_TRUE(music());
  EXPECT_GT(app().time().now, opened);
}

TEST_F(AdsTest, ASecondRequestFailsTheFirstAndIsNeverAnswered) {
  Launch();
  StartSponsors();
  // Music is switched off by the player beforehand. The last check then proves that closing an ad
  // restores the earlier state instead of simply turning music on.
  AudioManager::Instance()->ToggleMusic();
  Request();
  // The first request gets its false here. The second is never answered, even when its ad is
  // collected, so the list ends with one entry.
  Request();
  Close("btCollect");
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(Sent("showRewarded_complete"), IsEmpty());
  EXPECT_FALSE(music());
}

TEST_F(AdsTest, WithNothingToShowThePlayerIsToldAndLoadsAreTriedAgain) {
  Launch();
  // No ad source has been started yet, which is reported as "no_data". The request after the
  // server's errors has a source but no loaded ad, which is reported as "no_ad".
  Request();
  EXPECT_EQ(rig.Text("Toast"), Translation("toast/ad_not_ready"));

  server.Restart("location /ads/ { return 500; }");
  StartSponsors();
  Request();
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_THAT(Sent("showRewarded_fail"), ElementsAre(R"({"adPosition":"here","fail_status":"no_data"})",
                                                     R"({"adPosition":"here","fail_status":"no_ad"})"));

  // One ad description without any fields and one picture that cannot be decoded must not keep the
  // remaining ad from loading. The wait of 10.5 s gives the failed loads time to be tried again
  // without a relaunch.
  server.Put("ads/rewarded-1.json", "{}");
  server.Put("ads/umbrellas.png", "no picture");
  server.Restart();
  rig.Wait(10.5);
  Request();
  EXPECT_EQ(rig.Text("tvName"), "Night Heron Gramophones");
}

TEST_F(AdsTest, TheDebugSwitchGrantsAtOnce) {
  Launch();
  TestManager::Instance()->blockAd = true;
  Request();
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(Sent("showRewarded_all"), IsEmpty());
}

TEST_F(AdsTest, WithConsentRefusedHouseAdsStandIn) {
  Launch();
  StartSponsors("btRefuse");
  // The refusal has to outlive the relaunch: no form comes up again and nothing under /ads/ is
  // requested.
  Relaunch();
  ConsentManager::Instance()->InitManager();
  StartHouseAds();
  EXPECT_FALSE(rig.Find("ConsentForm"));
  EXPECT_THAT(server.Requests(" /ads/"), IsEmpty());

  Request();
  EXPECT_FALSE(music());
  rig.Tap("goToBtn");
  // The page runs for 10 s, so after 9 s the countdown reads 1S and there is no close button yet.
  rig.Wait(9);
  EXPECT_EQ(rig.Text("countDown"), "1S");
  EXPECT_FALSE(rig.Find("close"));
  const Json shown = rig.Events("showInternal_ad_page").at(0);
  EXPECT_EQ(shown["time"], Json("10"));
  EXPECT_THAT(rig.OpenedUrls(), ElementsAre(testing::EndsWith(shown["packageName"].AsString())));

  // The position is kept rather than the node, so the second tap lands on the same spot whatever
  // has become of the button.
  const Vec2 close = rig.WaitFor("close").WorldBounds().center();
  rig.Tap(close);
  rig.Tap(close);
  rig.Wait(0.5);
  // The answer comes late, more than half a second after the taps, and the music returns with it.
  EXPECT_THAT(answers, IsEmpty());
  rig.WaitUntil([&] { return !answers.empty(); }, 0.5);
  EXPECT_TRUE(music());
  // The second tap must not answer the next request.
  Request();
  rig.Wait(2);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, HouseAdsAreCachedUntilTheirVersionRises) {
  // The second package is the game's own, the one the cloud settings below are addressed to, and
  // it is never offered.
  Publish(5, {{"a"}, {"org.example.lamplight"}});
  Launch();
  StartHouseAds();
  EXPECT_THAT(Picks(), ElementsAre(testing::Key("a")));

  // Version 5 is already cached, so the new list is ignored. The icon is not fetched again either,
  // which leaves one request over both launches.
  Publish(5, {{"b"}});
  Relaunch();
  StartHouseAds();
  EXPECT_THAT(Picks(), ElementsAre(testing::Key("a")));
  EXPECT_EQ(server.Requests(kIcon).size(), 1u);

  server.Stop();
  Relaunch();
  StartHouseAds();
  EXPECT_THAT(Picks(), ElementsAre(testing::Key("a")));

  // The client was started while the server was down. It has to notice version 6 by trying again
  // within these six seconds, without another launch.
  Publish(6, {{"b"}});
  server.Restart();
  rig.Wait(6);
  EXPECT_THAT(Picks(), ElementsAre(testing::Key("b")));
}

TEST_F(AdsTest, PicksFollowTheWeightsAndAreHeld) {
  // The two large weights add up to 2.8 billion, more than a signed 32-bit integer holds, so the
  // sum needs a wider type. The share of "b" is 2.1 / 2.8 = 0.75, or 300 of 400 draws. The
  // tolerance of 30 is about three and a half standard deviations. Negative and zero weights are
  // never drawn.
  Publish(1, {{"a", 700'000'000}, {"b", 2'100'000'000}, {"negative", -5}, {"zero", 0}});
  Launch();
  StartHouseAds();
  // They share one icon, so all but the first may wait a round for it.
  rig.Wait(6);
  const auto picks = Picks();
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_NEAR(picks.at("b"), 300, 30);

  // Without ResetCooldown the same pick must come back throughout the next 9 s.
  const auto held = engine().GetRandomDetail({});
  for (int i = 0; i < 18; ++i) {
    rig.Wait(0.5);
    EXPECT_EQ(engine().GetRandomDetail({}), held);
  }
}

TEST_F(AdsTest, ThePageClosesWhenNoAppHasAnyWeight) {
  Publish(1, {{"a", 0}});
  Launch();
  StartHouseAds();
  Request();
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(rig.Stack(), IsEmpty());
  EXPECT_TRUE(music());
}

TEST_F(AdsTest, TheCloudsSettingsChooseWhatMayBeShown) {
  Publish(1, {{"a"}, {"b", 1, "icons/harbour-pilot.png"}});
  Launch();
  const auto picksWith = [&](std::string_view ads, std::string_view blocked, bool on) {
    // The entry for "another" forbids ads but belongs to a different package, so it must not
    // affect this game. The document is stored before the relaunch, since the settings are read
    // afresh then.
    Put("app/config.json", fmt::format(R"([{{"packageName": "another", "show_ad": false}},
        {{"packageName": "org.example.lamplight", "ads": [{}], "block_ver_name": [{}], "offset_time": 1,
          "show_ad": {}, "show_count": -1}}])",
                                       ads, blocked, on));
    Relaunch();
    StartHouseAds();
    return Picks();
  };
  EXPECT_THAT(picksWith(R"("b")", "", true), ElementsAre(testing::Key("b")));
  EXPECT_THAT(picksWith("", app().settings()["version"].Dump(), true), IsEmpty());
  EXPECT_THAT(picksWith("", "", false), IsEmpty());
  EXPECT_TRUE(engine().HasDetail({"show"}));
}

TEST_F(AdsTest, AnIconPathOutOfTheCacheTouchesNothing) {
  const auto precious = rig.dataFolder() / "precious.png";
  WriteWholeFile(precious, "kept");
  // One path climbs out of the icon folder and the other is absolute. Both name an existing local
  // file that must be neither requested, used as an icon nor changed.
  Publish(1, {{"up", 1, "../precious.png"}, {"absolute", 1, precious}});
  Launch();
  StartHouseAds();
  EXPECT_FALSE(engine().HasDetail({}));

  // The newer list names neither app, so clearing out icons that are no longer listed must also
  // leave this file at its 4 bytes.
  Publish(2, {});
  Relaunch();
  StartHouseAds();
  EXPECT_EQ(std::filesystem::file_size(precious), 4u);
  EXPECT_THAT(server.Requests("precious"), IsEmpty());
}

TEST_F(AdsTest, ABrokenCacheOrListIsFetchedAgainAtTheNextLaunch) {
  rig.Set("InternalAd.VersionCode", 1);
  rig.Set("InternalAd.AppDetailList", "{broken");
  Launch();
  StartHouseAds();
  EXPECT_FALSE(engine().HasDetail({}));

  // A name that is a number makes the list invalid. The saved version is then absent, so the next
  // launch does not mistake the cache for a current one.
  Put("ad/detail.json", R"([{"packageName": "a", "name": 7}])");
  Relaunch();
  StartHouseAds();
  EXPECT_EQ(rig.Get("InternalAd.VersionCode"), Json());

  // This is the same number that was saved at the start. It is fetched all the same, because that
  // saved version was dropped.
  Publish(1, {{"a"}});
  Relaunch();
  StartHouseAds();
  EXPECT_TRUE(engine().HasDetail({}));
}

TEST_F(AdsTest, TheKitsOwnDataLayerFetchesAndPicks) {
  Publish(3, {{"a"}});
  Launch();
  auto& kit = Sablecrest::InternalAd::InternalAdManager::Instance();
  kit.Init("app", false, true);
  rig.Wait(0.5);
  EXPECT_EQ(kit.ShowRandomAd().value().detail.packageName, "a");
  EXPECT_FALSE(kit.IsShowAd(true, false));
  // The kit keeps its version under a key of its own, apart from the InternalAd.VersionCode used
  // by the other manager.
  EXPECT_EQ(rig.Get("internal_ver_code"), Json(3));
}

TEST_F(AdsTest, EveryPageFitsInEveryLanguage) {
  for (const char* language : {"English", "ChineseSimplified", "ChineseTraditional"}) {
    rig.options.language = language;
    // Saved settings outlast Quit, so the consent given in the previous round must be cleared or
    // the form would not appear again. Until it is accepted, the request below is served by a
    // house ad.
    rig.Set("ad_consent", Json());
    rig.Set("language", language);
    Launch();
    const auto look = [&](const std::string& name) { EXPECT_THAT(rig.Overflowing(), IsEmpty()) << name; };
    StartHouseAds();
    Request();
    look("house ad");
    Close("close");
    ConsentManager::Instance()->InitManager();
    rig.Wait(1);
    rig.WaitFor("btAccept");
    look("consent");
    Close("btAccept");
    rig.Wait(1.5);
    Request();
    rig.Wait(3);
    look("sponsor");
    rig.WaitFor("btCollect");
    look("watched");
    rig.Quit();
  }
}

}  // namespace
