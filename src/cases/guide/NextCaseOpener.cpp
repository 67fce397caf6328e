/*
 * Leads from a solved case to the next one, or to the lost case when no tile is left. From a
 * certain case number on, AwaitPacks first checks the content pack and then the voices, and shows
 * the waiting panel if either is lacking. A finished wait does not enter the case; OpenCaseAfter
 * has to be called again. Enter swaps the hubs behind the cover.
 */
#include "cases/guide/NextCaseOpener.h"

#include "cases/home/UIElement_CaseList.h"
#include "cases/progress/CaseManager.h"
#include "core/GlobalConstant.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "platform/assets/Localization.h"
#include "services/packs/OnDemandAssetManager.h"
#include "tools/DelayGame.h"
#include "tools/Logger.h"

REGISTER_TYPE(NextCaseOpener);

using Sablecrest::Logger;

namespace {

// Counted after the first try, so retryCount runs from 0 to 3 and a pack is requested at most four
// times.
constexpr int kMostRetries = 3;
/// By then the old hub and its managers are gone.
constexpr double kHubChange = 0.7;

bool IsDownloading(const std::string& pack) {
  auto& states = OnDemandAssetManager::Instance()->_downStates;
  const auto entry = states.find(pack);
  if (entry == states.end()) return false;
  auto& state = entry->second;
  // Not a pure query: an entry at full progress that is still marked as loading is settled as
  // loaded here, so it no longer counts as running.
  if (state.loding && state.progress >= 1) {
    state.loding = false;
    state.loaded = true;
  }
  return state.loding;
}

}  // namespace

void NextCaseOpener::OpenCaseAfter(int caseNumber) {
  const int next = caseNumber + 1;
  // Tiles are indexed by case number from 0: with five tiles, solving case 4 gives 5, which has no
  // tile.
  if (next >= std::ssize(UIElement_CaseList::CaseItemList())) {
    UIPanelManager::Instance()->Pop();
    CaseManager::Instance()->ShowLostCase();
  } else if (next < GlobalConstant::NeedAudioCaseId || !AwaitPacks(CaseName{next})) {
    Enter(CaseName{next});
  }
}

// Returns true while something is awaited, which keeps the caller from entering. A running content
// download is tested first, so the panel follows it and the click is not reported as a new
// request.
bool NextCaseOpener::AwaitPacks(CaseName next) {
  const OnDemandAssetManager& packs = *OnDemandAssetManager::Instance();
  BuriedPointHelper& analytics = *BuriedPointHelper::Instance();
  const std::string name = EnumName(next);
  const std::string contentPack = OnDemandAssetManager::GetContentAbName(name);

  if (IsDownloading(contentPack)) {
    _waitingPanel.Open({contentPack});
  } else if (!packs.GetDownloadState(name, /*isAudio=*/false)) {
    analytics.AllButtonClick("破案后点击下一案观察资源包");
    _waitingPanel.Open({contentPack});
  } else if (!packs.GetDownloadState(name, /*isAudio=*/true)) {
    const std::string voicePack = OnDemandAssetManager::GetAudioAbName(app().localization().language(), name);
    analytics.AllButtonClick("破案后点击下一案下载语音包");
    analytics.TrackEvent("download_case_audio",
                         {{fmt::format("case_{0}_audio", CaseNumber(next)), voicePack}});
    // Opened first: without a network the download ends before it returns.
    _waitingPanel.Open({});
    DownloadVoices(next, voicePack, 0);
  } else {
    return false;
  }
  return true;
}

void NextCaseOpener::DownloadVoices(CaseName next, const std::string& voicePack, int retryCount) {
  // Captures copies, so the pack name and the retry count outlast this call until the result comes
  // in.
  const auto onResult = [=, this](bool success) {
    Logger::Warn("-Audio-", fmt::format("passed initiative download result:{0}", success));
    if (success) {
      BuriedPointHelper::Instance()->TrackEvent("download_module", {{voicePack, "success"}});
      _waitingPanel.Close();
    } else if (retryCount < kMostRetries) {
      Logger::Warn("-Audio-", fmt::format("Retrying download attempt {0}/{1}", retryCount + 1, kMostRetries));
      DownloadVoices(next, voicePack, retryCount + 1);
    } else {
      // A panel that follows the failed pack shows the network error, and then closes itself.
      _waitingPanel.Close();
      _waitingPanel.Open({voicePack});
      Logger::Error("-Audio-", fmt::format("Download failed after {0} attempts", kMostRetries));
    }
  };
  OnDemandAssetManager::Instance()->LodeAssetBundleAudio(this, EnumName(next), std::nullopt, onResult);
}

void NextCaseOpener::Enter(CaseName next) {
  // Tile, guide and hub are looked up before the switch and held by value, since the callback
  // closes the panels they are reached through.
  const Ref<UIElement_CaseItem> tile = UIElement_CaseList::CaseItemList().at(CaseNumber(next));
  const Ref guide = node().GetComponentInParents<BaseUIPanel>();
  const Ref hub = CaseManager::Instance()->node().GetComponent<BaseUIPanel>();
  PanelSwitcher::Instance()->SwitchIn(this, [=] {
    // The hub goes from under the guide: uncovered, it might start a dialogue.
    UIPanelManager::Instance()->Close(*hub);
    UIPanelManager::Instance()->Close(*guide);
    // Holds the tile alone, because the guide that contains this opener is closed by the time it
    // runs.
    const Action open = [tile] {
      tile->PushCaseHome(/*isGuid=*/false, /*isSwitcherIn=*/true, /*inCaseByHand=*/false);
    };
    Sablecrest::DelayGame::Add(tile, open, kHubChange);
  });
}
