/*
 * Runs pack delivery against a local web server, with a temporary folder as the device. The
 * fixture publishes an index, with size and hash, beside the zip it describes. A relaunch builds a
 * new network and delivery over the same folder, so what the old delivery leaves to the new one is
 * what lies on disk. Helpers start a request and let the network settle before they read its
 * result. The tests of interrupted downloads throttle the server first, so that there is a part to
 * resume.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "host/online/Crypto.h"
#include "host/online/packs/StaticPackDelivery.h"
#include "platform/assets/Bundle.h"
#include "platform/base/Random.h"
#include "rig/LogRecorder.h"
#include "rig/WebServer.h"
#include "rig/Zip.h"

namespace {

using namespace std::chrono_literals;
using testing::Contains;

/// Sends the start of each file at once, and then next to nothing.
constexpr const char* kSlow = "limit_rate_after 40k; limit_rate 100;";

/// A bundle of about 200 kB.
std::string MakePack(int edition) {
  Random random(edition);
  std::string noise(200'000, '\0');
  // Random bytes hardly compress, so the zip stays near 200 kB however it is packed.
  for (char& byte : noise) byte = static_cast<char>(random.Below(256));
  return MakeZip({{"sprites.json", "{}"}, {"edition.json", std::to_string(edition)}, {"noise.mp3", noise}});
}

class PackDeliveryTest : public testing::Test {
 protected:
  PackDeliveryTest() {
    Publish(pack);
    Relaunch();
  }
  // Runs before the members are destroyed, so the network stops while the delivery, the folder and
  // the server still exist.
  ~PackDeliveryTest() override { network->Stop(); }

  void Publish(const std::string& bytes) {
    // The index describes exactly these bytes. A test that later replaces just the zip leaves the
    // size and hash of the good one in place.
    const Json entry = Json::Members{{"size", static_cast<int>(bytes.size())}, {"sha256", Sha256(bytes)}};
    server.Put("packs/index.json", Json(Json::Members{{"one", entry}}).Dump());
    server.Put("packs/one.zip", bytes);
  }

  void Relaunch() {
    // The constructor's call finds no network yet; later calls stop the old one before its
    // replacement is made.
    if (network) network->Stop();
    network = std::make_shared<Network>(server.url());
    packs.emplace(network, PackShelf(device.path() / "shipped", device.path() / "packs"));
  }

  PackError Retrieve(const std::string& name = "one") {
    const auto request = packs->RetrievePack(name);
    network->Settle();
    EXPECT_TRUE(request->IsDone());
    return request->Error();
  }

  /// 0 when the bundle does not come.
  int LoadedEdition(const std::string& name = "one") {
    const auto request = packs->RetrieveBundle(name);
    network->Settle();
    const auto bundle = request->TakeBundle();
    // The editions in use are 1, 2 and 7, so 0 cannot be mistaken for one.
    return bundle ? bundle->ReadJson("edition.json").AsInt() : 0;
  }

  std::shared_ptr<PackRequest> BeginSlowly() {
    server.Restart(kSlow);
    auto request = packs->RetrievePack("one");
    // A tenth of the pack is about 20 kB, well inside the 40k sent at full speed, so this wait is
    // short. The remaining 160 kB at 100 bytes a second would take over 25 minutes, so the request
    // is still under way on return.
    EXPECT_TRUE(Eventually([&] { return request->Progress() > 0.1f; }));
    return request;
  }

  bool WasResumed() {
    // Status 206 is a partial answer to a range request; a download from the start would be
    // recorded as 200.
    return Eventually([&] { return testing::Value(server.Requests("one"), Contains("206 /packs/one.zip")); });
  }

  LogRecorder log;
  WebServer server;
  TemporaryFolder device;
  const std::string pack = MakePack(1);
  std::shared_ptr<Network> network;
  std::optional<StaticPackDelivery> packs;
};

TEST_F(PackDeliveryTest, DeliveredAndShippedPacksLoadWithoutTheNetwork) {
  // This pack is not in the index, so it can come from nowhere but the shipped folder.
  WriteWholeFile(device.path() / "shipped/zero", MakePack(7));
  EXPECT_FALSE(packs->IsDownloaded("one"));
  EXPECT_EQ(LoadedEdition(), 1);

  server.Stop();
  Relaunch();
  EXPECT_TRUE(packs->IsDownloaded("one") && packs->IsDownloaded("zero"));
  EXPECT_EQ(LoadedEdition("one"), 1);
  EXPECT_EQ(LoadedEdition("zero"), 7);
}

TEST_F(PackDeliveryTest, NoBadPackIsDeliveredAndTheNextTrySucceeds) {
  std::string altered = pack;
  // One flipped bit keeps the length, so the size in the index still matches and the hash has to
  // tell.
  altered[1000] ^= 1;
  const struct {
    const char* name;
    Action breakIt;
    PackError error;
  } cases[] = {
      {"404", [&] { server.Remove("packs/one.zip"); }, PackError::PackUnavailable},
      {"500", [&] { server.Restart("location ~ zip$ { return 500; }"); }, PackError::NetworkError},
      {"down", [&] { server.Stop(); }, PackError::NetworkError},
      {"truncated", [&] { server.Put("packs/one.zip", pack.substr(0, 5000)); }, PackError::PackDamaged},
      {"altered", [&] { server.Put("packs/one.zip", altered); }, PackError::PackDamaged},
      {"too long", [&] { server.Put("packs/one.zip", pack + pack); }, PackError::PackDamaged},
      {"malformed index", [&] { server.Put("packs/index.json", "{\"one\": "); }, PackError::NetworkError},
      {"no hash", [&] { server.Put("packs/index.json", R"({"one": {"size": 9}})"); },
       PackError::PackUnavailable},
      {"redirect to a file", [&] { server.Restart("location ~ zip$ { return 302 file:///etc/passwd; }"); },
       PackError::NetworkError},
  };
  for (const auto& [name, breakIt, error] : cases) {
    SCOPED_TRACE(name);
    // The round before ended with a good pack on disk, which would satisfy the request without the
    // server.
    std::filesystem::remove_all(device.path() / "packs");
    breakIt();
    EXPECT_EQ(Retrieve(), error);
    EXPECT_FALSE(packs->IsDownloaded("one"));

    // Publishing restores both index and zip, and the restart drops the case's server settings.
    // The delivery is not rebuilt, so whatever the failure left in it is carried into this retry.
    Publish(pack);
    server.Restart();
    EXPECT_EQ(LoadedEdition(), 1);
  }
  // The good pack is on disk by now, so this name, joined to the packs folder, would lead to a
  // real file.
  EXPECT_EQ(Retrieve("../packs/one"), PackError::PackUnavailable);
}

TEST_F(PackDeliveryTest, ADownloadThatWasCutOffResumes) {
  const auto request = BeginSlowly();
  server.Stop();
  network->Settle();
  EXPECT_EQ(request->Error(), PackError::NetworkError);
  EXPECT_FALSE(packs->IsDownloaded("one"));

  server.Restart();
  EXPECT_EQ(LoadedEdition(), 1);
  EXPECT_TRUE(WasResumed());
}

TEST_F(PackDeliveryTest, QuittingDoesNotWaitForADownloadAndTheNextRunResumesIt) {
  const auto request = BeginSlowly();
  const auto before = std::chrono::steady_clock::now();
  Relaunch();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
  // The request outlives the delivery and the network it came from; cancelling it then must still
  // work.
  request->Cancel();

  server.Restart();
  EXPECT_EQ(LoadedEdition(), 1);
  EXPECT_TRUE(WasResumed());
}

TEST_F(PackDeliveryTest, APartIsDroppedWhenTheServerCannotResumeIt) {
  BeginSlowly()->Cancel();
  network->Settle();
  // With ranges turned off the server sends the whole file from its first byte; appended to the
  // part on disk, it would not match the hash.
  server.Restart("max_ranges 0;");
  EXPECT_EQ(LoadedEdition(), 1);
}

TEST_F(PackDeliveryTest, APartOfAnOlderEditionIsNotResumed) {
  const auto request = BeginSlowly();
  network->SetOn(false);
  network->Settle();
  EXPECT_EQ(request->Error(), PackError::NetworkError);

  network->SetOn(true);
  // The part on disk holds bytes of edition 1. Continued with the rest of edition 2, it would be a
  // mixture that fits neither hash.
  Publish(MakePack(2));
  server.Restart();
  EXPECT_EQ(LoadedEdition(), 2);
}

TEST_F(PackDeliveryTest, CancellingOneRequestLeavesAnotherForTheSamePack) {
  // About 160 kB at 100k a second leaves more than a second in which both requests are waiting for
  // the same pack.
  server.Restart("limit_rate_after 40k; limit_rate 100k;");
  std::atomic<int> completions = 0;
  const auto batch = packs->RetrievePacks({"one", "absent"}, [&] { ++completions; });
  const auto cancelled = packs->RetrievePack("one");
  ASSERT_TRUE(Eventually([&] { return cancelled->Progress() > 0; }));
  cancelled->Cancel();
  network->Settle();

  // The callback belongs to the batch, so it runs once, although one of the two packs failed.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(batch->requests[0].second->Status(), PackStatus::Available);
  EXPECT_EQ(batch->requests[1].second->Status(), PackStatus::Failed);
}

TEST_F(PackDeliveryTest, APackThatIsDamagedOnDiskOrOutOfDateIsFetchedAgain) {
  ASSERT_EQ(Retrieve(), PackError::None);
  // The file keeps its name but is cut to 100 bytes, so its presence alone must not count as a
  // delivered pack.
  WriteWholeFile(device.path() / "packs/one.zip", pack.substr(0, 100));
  EXPECT_EQ(LoadedEdition(), 1);

  // Edition 1 is whole on disk here; what gives it away is the index, which now lists the hash of
  // edition 2.
  Publish(MakePack(2));
  Relaunch();
  network->Settle();
  EXPECT_EQ(LoadedEdition(), 2);
}

}  // namespace
