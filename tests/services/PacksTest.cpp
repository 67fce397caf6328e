/*
 * Checks how the game's asset packs are downloaded, retried, cancelled and handed to the bundle
 * registry, and how the panels that wait for them behave. The server offers small archives for
 * every case, and a test then breaks, slows or restores it. Content packs are fetched in the
 * background at launch, while voice packs are fetched on request, alone or as a batch for one
 * language. Callbacks add to the fixture's answers, and the panel stack shows whether a waiting
 * panel has closed. Panels learn of progress and failure from the manager's shared state, so a
 * test may open one after the outcome is already settled.
 */
#include <chrono>

#include "cases/content/CaseName.h"
#include "core/ui/widgets/Extensions.h"
#include "host/online/Crypto.h"
#include "platform/assets/Localization.h"
#include "platform/ui/Label.h"
#include "services/ServicesFixture.h"
#include "services/packs/OnDemandAssetManager.h"
#include "tools/bundles/ABManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = OnDemandAssetManager::LoadingSceneState;

const std::string kCase = "YuJiaZhiZui";
const std::string kContent = "case_yujiazhizui";
const std::string kVoice = "case_yujiazhizui_en";
// Matches addresses ending in "zip" and sends them at one byte per second, so a download stays
// open without failing.
constexpr const char* kStalled = "location ~ zip$ { limit_rate 1; }";

class PacksTest : public ServicesFixture {
 protected:
  // Offers three archives per case: the content and the voices in "_zh" and "_en". The index must
  // state the size and hash of the very bytes served. It is filled in the constructor because
  // downloads begin as soon as the game launches.
  PacksTest() {
    const std::string pack = MakeZip({{"sprites.json", "{}"}});
    Json index;
    for (const auto& [name, member] : EnumTable(CaseName{})) {
      for (const char* suffix : {"", "_zh", "_en"}) {
        const std::string packName = OnDemandAssetManager::GetContentAbName(name) + suffix;
        index.Set(packName, Json::Members{{"size", static_cast<int>(pack.size())}, {"sha256", Sha256(pack)}});
        server.Put("packs/" + packName + ".zip", pack);
      }
    }
    server.Put("packs/index.json", index.Dump());
  }

  static OnDemandAssetManager& packs() { return *OnDemandAssetManager::Instance(); }

  void Stall() {
    server.Restart(kStalled);
    // Downloads that crawl like this never settle, so the rig must not wait for them between
    // frames.
    rig.options.settlesNetwork = false;
  }

  void FetchLanguage() {
    const Action open = [] {
      UIPanelManager::Instance()->Push(UIPanelName::ChangeLanguageLode, Args{60.f, 100.f});
    };
    // The manager calls open only if something has to be fetched, so no panel appears when all
    // voices are present. A batch is logged only when there was one and it succeeded.
    packs().SetAudioDownLode(&app(), open, [this](bool success, const PackBatch* batch) {
      answers.push_back(success);
      if (success && batch) packs().PointBatchLog(*batch);
    });
  }

  // A string names the content pack to wait for, while true follows the voice pack that is being
  // loaded.
  static void Follow(Arg what) {
    UIPanelManager::Instance()->Push(UIPanelName::PassCaseLodeAudio, Args{what});
  }

  // The sign may take up to 35 s to appear because failed downloads are retried first. The panel
  // then still shows the error after 2.8 s and is gone by 3.5 s.
  void ExpectNetworkErrorThenNoPanel() {
    rig.WaitUntil([&] { return rig.Find("errorSign"); }, 35);
    rig.Wait(2.8);
    EXPECT_EQ(rig.Text("statusText"), Translation("ui/network_error/title"));
    EXPECT_THAT(rig.Overflowing(), IsEmpty());
    rig.Wait(0.7);
    EXPECT_THAT(rig.Stack(), IsEmpty());
  }

  bool Load(const std::string& bundle) {
    std::optional<bool> loaded;
    Sablecrest::ABManager::Inst().LoadAssetBundleFormLocal(&app(), bundle, [&](bool ok) { loaded = ok; });
    // The limit lies above the roughly 33 s after which a stalled load gives up, so that answer
    // still arrives here. The callback writes to a local variable, which is why this method waits
    // for it.
    rig.WaitUntil([&] { return loaded.has_value(); }, 40);
    return *loaded;
  }
};

TEST_F(PacksTest, ContentPacksDownloadOnceInTheBackgroundAndThenLoadOffline) {
  Launch();
  // Nine cases give nine content packs, and their two voice languages give eighteen names. Voices
  // have no download state until they are asked for.
  EXPECT_EQ(packs()._downStates.size(), 9u);
  EXPECT_EQ(packs()._onDemandAssetPackNameList.size(), 18u);
  EXPECT_THAT(Sent("download_module"), testing::Contains(R"({"case_yujiazhizui":"success"})"));
  EXPECT_FALSE(packs().GetDownloadState(kCase, true));

  rig.SetOnline(false);
  Relaunch();
  // Events are kept across the relaunch, so nine in total means that the second start downloaded
  // nothing.
  EXPECT_EQ(Sent("download_module").size(), 9u);
  EXPECT_TRUE(packs()._downStates.at(kContent).loaded);
  EXPECT_TRUE(Load(kContent));
  EXPECT_THAT(rig.Errors(), IsEmpty());
}

TEST_F(PacksTest, AFailingPackIsAskedForFourTimesAndCanBeTriedAgain) {
  server.Restart("location = /packs/" + kContent + ".zip { return 500; }");
  Launch();
  // This joins the download already begun at launch. The server therefore sees four requests in
  // all, not four for each caller.
  packs().LodeAssetPack(&app(), kContent, Noting());
  Follow(kContent);
  rig.Wait(29);
  EXPECT_TRUE(packs()._downStates.at(kContent).loding);
  ExpectNetworkErrorThenNoPanel();
  EXPECT_EQ(server.Requests(kContent + ".zip").size(), 4u);
  // The other eight packs arrived, and the failing one sends no event.
  EXPECT_EQ(Sent("download_module").size(), 8u);

  server.Restart();
  packs().LodeAssetPack(&app(), kContent, Noting());
  Follow(kContent);
  rig.Wait(0.1);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(rig.Stack(), IsEmpty());
}

TEST_F(PacksTest, OfflineEverythingFailsAtOnceAndNoPanelIsLeftWaiting) {
  rig.SetOnline(false);
  Launch();
  EXPECT_EQ(CountLogged("网络不可用，无法下载资源包: "), 9);
  FetchLanguage();
  packs().DownLodeAssetPacks(&app(), {kVoice}, Noting());
  packs().LodeAssetBundleAudio(&app(), kCase, std::nullopt, Noting());
  // All three calls have answered before a single frame has run.
  EXPECT_THAT(answers, ElementsAre(false, false, false));

  // These panels open after the failure, when no further signal will come, so they have to read
  // the settled state. A pack nobody has heard of must end in the same way.
  for (const Arg& what : {Arg(true), Arg(kContent), Arg("case_unknown")}) {
    Follow(what);
    ExpectNetworkErrorThenNoPanel();
  }
  packs().LodeAssetBundleAudio(&app(), "unknown", std::nullopt, nullptr);
  Follow(true);
  ExpectNetworkErrorThenNoPanel();
}

TEST_F(PacksTest, AVoicePackFetchedAloneEndsInTheRegistry) {
  Launch();
  server.Restart("return 404;");
  packs().LodeAssetBundleAudio(&app(), kCase, std::nullopt, Noting());
  rig.Wait(0.1);
  EXPECT_EQ(packs().loadingSceneState, State::LOADING_ERROR);
  // The flag has to be cleared after a failure, or the retry below would be taken for a download
  // still under way.
  EXPECT_FALSE(packs()._downStates.at(kVoice).loding);

  server.Restart();
  packs().LodeAssetBundleAudio(&app(), kCase, std::nullopt, Noting());
  packs().LodeAssetBundleAudio(&app(), "ZhongXie", std::nullopt, Noting());
  Follow(true);
  rig.Wait(0.1);
  // The first false is from the 404. Of the two overlapping requests one is refused and one
  // succeeds, and the voice asked for first is the one that ends up loaded.
  EXPECT_THAT(answers, ElementsAre(false, false, true));
  EXPECT_THAT(rig.Stack(), IsEmpty());
  EXPECT_TRUE(packs()._downStates.at(kVoice).loaded);
  EXPECT_TRUE(Sablecrest::ABManager::Inst().GetAssetBundle(kVoice));
}

TEST_F(PacksTest, ALanguagesVoicesComeAsOneBatchBehindTheProgressPanel) {
  Launch();
  FetchLanguage();
  rig.Wait(0.3);
  EXPECT_EQ(rig.Text("progressText"), "100%");
  // The panel closes itself, not the one that has come on top of it.
  UIPanelManager::Instance()->Push(UIPanelName::AgeTip);
  rig.Wait(1);
  EXPECT_EQ(rig.Stack().size(), 1u);
  EXPECT_TRUE(UIPanelManager::Instance()->IsTop(UIPanelName::AgeTip));
  EXPECT_THAT(server.Requests("_zh.zip"), IsEmpty());
  EXPECT_EQ(Sent("download_module_english_all").size(), 1u);
  EXPECT_THAT(Sent("download_module_all"), IsEmpty());

  // Every voice is present now, so this answers true at once and opens no panel.
  FetchLanguage();
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_EQ(rig.Stack().size(), 1u);

  app().localization().SetLanguage("ChineseTraditional");
  // Traditional Chinese uses the "_zh" voices. A single missing pack makes the whole batch fail.
  server.Remove("packs/" + kContent + "_zh.zip");
  FetchLanguage();
  rig.Wait(1);
  EXPECT_THAT(answers, ElementsAre(true, true, false));
  EXPECT_EQ(rig.Stack().size(), 1u);
}

TEST_F(PacksTest, TheProgressPanelShowsWholePercentsAndClosesOnceAtTheEnd) {
  Launch();
  UIPanelManager::Instance()->Push(UIPanelName::AgeTip);
  UIPanelManager::Instance()->Push(UIPanelName::ChangeLanguageLode, Args{30.f, 0.f});
  rig.Frame(1);
  // Percentages are rounded down, so 0.999 shows 99% and the full figure is kept for the real end.
  // Values outside 0 to 1 are clamped.
  for (const auto& [progress, shown] : {std::pair{0.42f, "42%"}, {0.999f, "99%"}, {-0.5f, "0%"}}) {
    packs().onProgressValueChanged.Emit(progress);
    EXPECT_EQ(rig.Text("progressText"), shown);
  }
  packs().onProgressValueChanged.Emit(1.5f);
  EXPECT_EQ(rig.Text("progressText"), "100%");
  rig.Wait(0.3);
  // A second completion during the closing delay must not pop another panel, which would take
  // AgeTip with it.
  packs().onProgressValueChanged.Emit(1);
  rig.Wait(1);
  EXPECT_EQ(rig.Stack().size(), 1u);
  EXPECT_TRUE(UIPanelManager::Instance()->IsTop(UIPanelName::AgeTip));
}

TEST_F(PacksTest, ACancelledBatchNeverAnswersAndOnlyItsOwnPanelCloses) {
  Launch();
  Stall();
  std::vector<float> progress;
  packs().onProgressValueChanged.Connect(&app(), [&](float value) { progress.push_back(value); });
  FetchLanguage();
  rig.Wait(60);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  // Progress moves on with time even though hardly any data arrives. It never runs backwards and
  // stops at 0.95 until the packs are really there.
  EXPECT_EQ(progress.back(), 0.95f);
  EXPECT_THAT(rig.Overflowing(), IsEmpty());

  // A new batch cancels the one before it. The old panel closes and the new one stays, which
  // leaves one on the stack.
  FetchLanguage();
  rig.Wait(2);
  EXPECT_EQ(rig.Stack().size(), 1u);
  // This batch opens no panel of its own, so cancelling the language batch leaves the stack empty.
  packs().DownLodeAssetPacks(&app(), {kVoice}, nullptr);
  rig.Wait(2);
  EXPECT_THAT(rig.Stack(), IsEmpty());
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(PacksTest, ABatchStartedFromTheAnswerOfAnotherIsStillTheOneThatACancelStops) {
  Launch();
  // As a repeated case tap starts the prefetch from inside the answer of the language's batch.
  packs().DownLodeAssetPacks(&app(), {kVoice}, [this](bool, const PackBatch*) {
    // The posted call runs after this answer has returned. By then the batch started on the next
    // line is the current one, and it must be the one stopped, hence no answer.
    Post(&app(), [] { packs().ClearDownLoadAssetPacks(); });
    packs().DownLodeAssetPacks(&app(), {"case_guiyirenou_en"}, Noting());
  });
  rig.Wait(1);
  EXPECT_THAT(answers, IsEmpty());

  packs().DownLodeAssetPacks(&app(), {"case_ranxue_en"}, Noting());
  rig.Wait(1);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(PacksTest, AStalledServerHoldsUpNeitherFramesNorQuitting) {
  Stall();
  const auto before = std::chrono::steady_clock::now();
  Launch();
  const double asked = app().time().now;
  EXPECT_FALSE(Load(kContent));
  // These are seconds of game time, which the rig runs through much faster than the real clock
  // checked at the end.
  EXPECT_NEAR(app().time().now - asked, 33, 0.6);
  EXPECT_GT(CountLogged("下载似乎卡住了: " + kContent), 0);
  rig.Quit();
  // The network itself would take 15 s to give up.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(14));
}

}  // namespace
