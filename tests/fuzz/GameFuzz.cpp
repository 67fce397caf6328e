// Readers that need the game: the install referrer, the house ads' documents and icons, and the values that
// a previous run stored.

#include <algorithm>
#include <span>

#include "core/DayManager.h"
#include "core/Main.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/player/LightningManager.h"
#include "core/player/PlayerManager.h"
#include "fuzz/FuzzApp.h"
#include "fuzz/FuzzTarget.h"
#include "platform/base/Strings.h"
#include "platform/device/Files.h"
#include "platform/device/Store.h"
#include "services/attribution/InstallReferrer.h"
#include "services/house_ads/AppConfig.h"
#include "services/house_ads/AppDetail.h"
#include "services/house_ads/InternalAdManager.h"
#include "tools/DelayGame.h"

namespace {

/// The keys, or their prefixes, of the string lists and of the moments that the cases read.
constexpr std::string_view kLists[] = {"pass_level",
                                       "start_level",
                                       "start_case",
                                       "total_ad_revenue_24_list",
                                       "dialogue_ready_",
                                       "dialogue_complete_",
                                       "clue_owned_",
                                       "special_features_owned_",
                                       "clue_unlock_",
                                       "suspects_clue_",
                                       "case_navigation_cache_"};
constexpr std::string_view kMoments[] = {"full_lightning_time", "analyze_clue_complete_time_"};

/// The referrer key of this target's settings; fuzz_seeds seals the seeds' campaigns with it.
constexpr std::string_view kReferrerKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

/// Reads a house-ad cache as the engine does at launch.
template <class T>
void FromJson(std::string_view json) {
  Sablecrest::InternalAdManager::SerializableWrapper<T>().Parse(json);
}

/// Runs a step of reading, for which a `DataError` is what malformed input is meant to give.
template <class Step>
void Attempt(Step step) {
  try {
    step();
  } catch (const DataError&) {
  }
}

/// Hands the referrer to the game as the installer's answer does, and lets the game read it. The settings
/// have a key, with which the seeds' campaigns are sealed, so that their payloads are read too.
class ReferrerReader final : public FuzzTarget {
 public:
  ReferrerReader() { Sablecrest::DelayGame::Inst(); }

  void Feed(std::string_view bytes) override {
    Sablecrest::InstallReferrer::InstallReferrer::Listener().onComplete("", std::string(bytes));
    _app.Settle(1);
  }

 private:
  FuzzApp _app{{.firstScene = "",
                .settings = Json::Members{{"referrer", Json::Members{{"key", std::string(kReferrerKey)}}}}}};
};

/// Reads the bytes as the cloud database's documents, a configuration (an object) or a list of promoted apps
/// (an array), and as the cached forms of both; then as a promoted app's icon, from the cache folder.
class HouseAdsReader final : public FuzzTarget {
 public:
  void Feed(std::string_view bytes) override {
    ReadDocuments(bytes);
    Attempt([&] { FromJson<Sablecrest::AppConfig>(bytes); });
    Attempt([&] { FromJson<Sablecrest::AppDetailList>(bytes); });

    Sablecrest::AppDetail icon({.packageName = "org.example.fuzzed", .iconUrl = "icons/fuzzed.png"});
    app().device().files->Write(icon.IconPath().value(), bytes);
    icon.LoadImage();
    icon.DiscardImage();
  }

 private:
  static void ReadDocuments(std::string_view bytes) {
    Attempt([&] {
      const Json documents = Json::Parse(bytes);
      if (documents.isObject()) return Sablecrest::AppConfig().Apply(documents);
      std::vector<int> weights;
      for (const Json& document : documents.AsArray()) {
        const auto promoted = Sablecrest::PromotedApp::FromDocument(document);
        promoted.IconPath();
        weights.push_back(promoted.weight);
        Sablecrest::PromotedApp::FromCache(promoted.ToCache());
      }
      Sablecrest::DrawByWeight(weights);
    });
  }

  FuzzApp _app;
};

/// Each line is "key value": a key of the store and the JSON of its value, or its text when that is no JSON
/// number or string. The store holds only these; then the start-up readers of progress and settings read it
/// as a launch does, and their managers run a few frames.
class StoredValuesReader final : public FuzzTarget {
 public:
  void Feed(std::string_view bytes) override {
    _app.rig().clock().Set(ManualClock::kStart);
    Store& store = app().store();
    store.DeleteAll();
    for (const std::string& line : Strings::Split(std::string(bytes), '\n')) Put(store, line);

    Node& launch = _app.rig().root().AddChild("Launch");
    launch.AddComponent<PlayerManager>();
    launch.AddComponent<LightningManager>();
    DayManager::Instance()->GetFirstOpenTime();
    PlayerManager::Instance()->InitManager();
    LightningManager::Instance()->InitManager();
    Main::ResetDailyStatistics();
    DayManager::Instance()->GetDay();
    ReadCaches(store);
    _app.Settle(3);
    launch.Destroy();
    _app.Settle(1);
  }

 private:
  static void Put(Store& store, const std::string& line) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || space == 0) return;
    const std::string key = line.substr(0, space), text = line.substr(space + 1);
    try {
      const Json value = Json::Parse(text);
      if (value.isInteger()) return store.SetInt(key, value.AsInt());
      if (value.isNumber()) return store.SetFloat(key, value.AsFloat());
      if (value.isString()) return store.SetString(key, value.AsString());
    } catch (const DataError&) {
      // Then it is stored as text.
    }
    store.SetString(key, text);
  }

  /// The house ads' caches, and the lists and moments that the cases read.
  static void ReadCaches(const Store& store) {
    // The game forgets a cache that does not read.
    if (store.Has("InternalAd.AppConfig"))
      Attempt([&] { FromJson<Sablecrest::AppConfig>(store.GetString("InternalAd.AppConfig")); });
    if (store.Has("InternalAd.AppDetailList"))
      Attempt([&] { FromJson<Sablecrest::AppDetailList>(store.GetString("InternalAd.AppDetailList")); });
    for (const auto& [key, value] : store.values()) {
      if (IsOneOf(key, kLists)) PrefsUtil::GetStringList(key);
      if (IsOneOf(key, kMoments)) PrefsUtil::GetMoment(key);
    }
    PrefsUtil::GetLong(PrefsKeys::TotalAdRevenue_48, 0);
  }

  static bool IsOneOf(std::string_view key, std::span<const std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [key](std::string_view prefix) { return key.starts_with(prefix); });
  }

  FuzzApp _app;
};

}  // namespace

FUZZ_TARGET(Referrer, ReferrerReader);
FUZZ_TARGET(HouseAds, HouseAdsReader);
FUZZ_TARGET(StoredValues, StoredValuesReader);
