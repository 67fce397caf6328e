// Readers of what the service root sends: the pack index and the house-ad documents.

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz/FuzzTarget.h"
#include "host/online/Network.h"
#include "host/online/packs/StaticPackDelivery.h"
#include "platform/assets/Bundle.h"
#include "platform/base/Json.h"
#include "rig/Rig.h"
#include "services/house_ads/AppConfig.h"
#include "services/house_ads/PromotedApp.h"

namespace fs = std::filesystem;

namespace {

/// A service root of its own, under the temporary folder.
const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / fmt::format("lamplight-fuzz-{}", ::getpid());
    fs::create_directories(made / "root" / "packs");
    return made;
  }();
  return folder;
}

}  // namespace

FUZZ_TARGET(PackIndex) {
  std::ofstream(Folder() / "root" / "packs" / "index.json", std::ios::binary) << bytes;
  std::ofstream(Folder() / "root" / "packs" / "case_guiyirenou.zip", std::ios::binary) << "not a zip";
  fs::remove_all(Folder() / "delivered");
  const auto network = std::make_shared<Network>("file://" + (Folder() / "root").string());
  {
    StaticPackDelivery packs(network, PackShelf(Folder() / "shipped", Folder() / "delivered"));
    const auto request = packs.RetrieveBundle("case_guiyirenou");
    network->Settle();
    if (request->IsDone()) request->TakeBundle();
    network->Stop();
  }
}

FUZZ_TARGET(HouseAdDocuments) {
  static Rig rig{{.firstScene = ""}};
  if (!rig.running()) rig.Launch();
  try {
    const Json documents = Json::Parse(bytes);
    if (documents.isObject()) {
      Sablecrest::AppConfig config;
      Sablecrest::Read(documents, config);
      return;
    }
    std::vector<int> weights;
    for (const Json& document : documents.AsArray()) {
      const auto promoted = Sablecrest::PromotedApp::FromDocument(document);
      promoted.IconPath();
      weights.push_back(promoted.weight);
      Sablecrest::PromotedApp::FromCache(promoted.ToCache());
    }
    Sablecrest::DrawByWeight(weights);
  } catch (const DataError&) {
    // What a malformed document is meant to give.
  }
}
