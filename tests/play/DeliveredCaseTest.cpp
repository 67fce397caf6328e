/*
 * Plays the story against a web server that holds the case packs, and breaks the delivery in
 * several ways. A test shapes the server, runs the game and reads the outcome from the panel
 * stack, the voice that sounds or the server's request log. What the game has stored outlives a
 * quit, so a test can launch again on top of it.
 */
#include "cases/StoryFixture.h"
#include "core/RemoteConfigManager.h"
#include "core/ui/widgets/ScrollViewExtension.h"
#include "host/storage/FolderPackage.h"
#include "platform/ui/ScrollView.h"
#include "rig/WebServer.h"
#include "rig/game/Bot.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPack = "packs/case_yujiazhizui.zip";

/// A player who has come as far as the first delivered case, with the built packs on a real web server.
class DeliveredCase : public StoryFixture {
 protected:
  DeliveredCase() {
    rig.options.serviceRoot = server.url();
    // Solving a case leaves 1 under its number, as the last test here checks for case 3, so this
    // passes case 2 without playing it.
    rig.Set("case_arrest_all_prisoner_case_2", 1);
  }

  void TapTheCase() {
    ScrollView& list = *Tile(3).node().GetComponentInParents<ScrollView>();
    list.SetNormalizedPosition(ScrollViewExtension::CenterPoint(list, Tile(3).node()));
    rig.Tap(rig.WaitFor("case_3/btItem"));
  }

  /// Voice lines are named after their step in the dialogue.
  void ExpectItOpensWithVoice() {
    WaitForPanel("Dialogue");
    rig.WaitUntil([&] { return testing::Value(rig.Sounds(), Contains("1")); }, 30, "the first line's voice");
    EXPECT_THAT(rig.Stack(), ElementsAre("Home", "CaseHome", "Dialogue"));
  }

  WebServer server;
};

TEST_F(DeliveredCase, WaitsBehindItsPanelThroughADownloadThatIsCutOff) {
  // The first 40 KB come at full speed and the rest at 100 bytes a second, so the pack is begun
  // but still unfinished when the server stops.
  server.Restart("location = /" + std::string(kPack) + " { limit_rate_after 40k; limit_rate 100; }");
  rig.options.settlesNetwork = false;
  LaunchHome();
  ASSERT_TRUE(Eventually([&] {
    return std::ranges::any_of(
        std::filesystem::directory_iterator(rig.dataFolder() / "packs"), [](const auto& file) {
          std::error_code gone;
          // Two stems take off two extensions, so a partial file that adds its own after .zip
          // matches as well.
          return file.path().stem().stem() == "case_yujiazhizui" && file.file_size(gone) > 0;
        });
  }));
  server.Stop();
  rig.options.settlesNetwork = true;
  TapTheCase();
  rig.Wait(5);
  EXPECT_THAT(rig.Stack(), ElementsAre("Home", "PassCaseLodeAudio"));

  server.Restart();
  rig.WaitUntil([&] { return !IsOpen("PassCaseLodeAudio"); });
  // 206 answers a request for a range: the download went on from the bytes it had.
  EXPECT_THAT(server.Requests(kPack), Contains(std::string("206 /") + kPack));
  TapTheCase();
  ExpectItOpensWithVoice();
}

TEST_F(DeliveredCase, AnAlteredPackEndsInTheNetworkErrorAndTheNextTapTriesAgain) {
  const std::string pack = ReadWholeFile(DistFolder() / "online" / kPack).value();
  // Seven bytes replace seven, so the length stays right and only the content gives the pack away.
  server.Put(kPack, std::string(pack).replace(500, 7, "altered"));
  LaunchHome();
  TapTheCase();
  rig.WaitUntil([&] { return rig.Find("errorSign"); }, 40);
  rig.Wait(4);
  EXPECT_THAT(rig.Stack(), ElementsAre("Home"));

  server.Put(kPack, pack);
  TapTheCase();
  rig.Wait(5);
  // The tap repeats itself only when every other case's voices came too.
  if (!IsOpen("CaseHome")) TapTheCase();
  ExpectItOpensWithVoice();
}

TEST_F(DeliveredCase, AChangeOfLanguageFetchesItsVoicesWhichThenPlayOffline) {
  LaunchHome();
  for (const char* button : {"topSettings", "UIPanel_Settings/moveContent/btLanguage", "ChineseSimplified"}) {
    rig.Wait(1);
    rig.Tap(rig.WaitFor(button));
  }
  EXPECT_TRUE(IsOpen("ChangeLanguageLode"));
  rig.WaitUntil([&] { return !IsOpen("ChangeLanguageLode"); });
  EXPECT_THAT(server.Requests("_en.zip"), IsEmpty());

  rig.Quit();
  // From here the voices can come only from what the first launch stored.
  server.Stop();
  LaunchHome();
  TapTheCase();
  ExpectItOpensWithVoice();
}

TEST_F(DeliveredCase, RemoteValuesArriveAndMalformedOnesChangeNothing) {
  // The second text lacks its closing brace. Its 1 also shows that the 2 of the round before isn't
  // carried over.
  for (const auto& [file, scheme] :
       {std::pair{R"({"navigationScheme": 2})", 2}, {R"({"navigationScheme": 2)", 1}}) {
    server.Put("remote-config.json", file);
    LaunchHome();
    EXPECT_EQ(RemoteConfigManager::Instance()->NavigationScheme, scheme);
    rig.Quit();
  }
}

TEST(ServiceOutage, TheShippedCasesPlayInFullAndTheNextOneOnceItIsOver) {
  WebServer server;
  server.Stop();
  Rig rig({.serviceRoot = server.url()});
  rig.Launch();
  Bot(rig).Solve(2);
  rig.Quit();

  server.Restart();
  rig.Launch();
  Bot(rig).Solve(3);
  EXPECT_EQ(rig.Get("case_arrest_all_prisoner_case_3"), Json(1));
}

}  // namespace
