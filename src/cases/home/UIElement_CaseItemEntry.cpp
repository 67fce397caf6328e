// The part of UIElement_CaseItem that leads from a tap, through any missing downloads, into the case.

#include <fmt/format.h>

#include "cases/home/UIElement_CaseItem.h"
#include "core/GlobalConstant.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/ToastManager.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "core/ui/widgets/Extensions.h"
#include "platform/assets/Localization.h"
#include "services/packs/OnDemandAssetManager.h"
#include "tools/Logger.h"

namespace {

/// How many cases ahead voices are fetched.
constexpr int kPrefetchAhead = 3;

OnDemandAssetManager& Packs() { return *OnDemandAssetManager::Instance(); }

std::string VoicePack(CaseName caseName) {
  return OnDemandAssetManager::GetAudioAbName(app().localization().language(), EnumName(caseName));
}

// A pack without an entry among the download states counts as missing, and one with an entry must
// pass both checks.
bool HasContent(CaseName caseName) {
  const auto state = Packs()._downStates.find(OnDemandAssetManager::GetContentAbName(EnumName(caseName)));
  return state != Packs()._downStates.end() && state->second.loaded &&
         Packs().GetDownloadState(EnumName(caseName), false);
}

}  // namespace

// The checks run in a fixed order: lock, content, voices, entry. They use the progress shown, so a
// tile still playing its unlock animation counts as locked. Cases numbered below NeedAudioCaseId
// skip both pack checks.
void UIElement_CaseItem::ClickCase() {
  if (!_shown.isUnlock) {
    BuriedPointHelper::Instance()->AllButtonClick("首页点击未解锁的案件");
    return ToastManager::Instance()->ShowToast(Translation("toast/unlock"));
  }
  if (CaseNumber(_icon.caseName) >= GlobalConstant::NeedAudioCaseId) {
    if (!HasContent(_icon.caseName)) return FetchContent();
    if (!Packs().GetDownloadState(EnumName(_icon.caseName), true)) return FetchVoice();
  }
  BuriedPointHelper::Instance()->AllButtonClick("首页点击已解锁的案件");
  PushCaseHome(false, false, true);
  DownAudioFast();
}

void UIElement_CaseItem::FetchContent() {
  BuriedPointHelper::Instance()->AllButtonClick("首页点击未下载资源包的案件");
  const std::string pack = OnDemandAssetManager::GetContentAbName(EnumName(_icon.caseName));
  // Its download from start-up may have given up; one still under way is left alone.
  Packs().LodeAssetPack(this, pack, {});

  // Set through a reference by `open` and read right after the call below, so `open` may only run
  // before SetAudioDownLode returns.
  bool fetchesVoices = false;
  const auto open = [&] {
    fetchesVoices = true;
    _waitingPanel.Open({pack});
  };
  Packs().SetAudioDownLode(this, open, [this](bool success, const PackBatch* batch) {
    // After a failure, or a success without a batch, the panel stays up and the tap is not
    // repeated.
    if (!success || !batch) return;
    _waitingPanel.Close();
    RepeatTap();
  });
  // From here on no voices are being fetched, so the panel waits for the content alone. The tap is
  // repeated when that panel pops, provided the content has arrived by then.
  if (fetchesVoices) return;

  _waitingPanel.Open({pack})->onPop.Connect(this, [this](const Args&) {
    // Posted rather than called inside the pop handler, because RepeatTap acts only if Home is the
    // top panel.
    if (HasContent(_icon.caseName)) Post(this, [this] { RepeatTap(); });
  });
}

// Going through ClickCase repeats every check, so a case that has its content but still lacks
// voices moves on to FetchVoice.
void UIElement_CaseItem::RepeatTap() {
  // A download can outlast its panel, and by then the player may have gone elsewhere.
  if (UIPanelManager::Instance()->IsTop(UIPanelName::Home) && !PanelSwitcher::Instance()->IsUp()) ClickCase();
}

// Reached only once the content is there, so success can enter the case directly instead of
// repeating the tap. A failed download leaves the waiting panel open.
void UIElement_CaseItem::FetchVoice() {
  const std::string pack = VoicePack(_icon.caseName);
  BuriedPointHelper::Instance()->AllButtonClick("首页点击未下载语音包的案件");
  BuriedPointHelper::Instance()->TrackEvent(
      "download_home_audio", {{fmt::format("case_{0}_audio", CaseNumber(_icon.caseName)), pack}});
  Packs().LodeAssetBundleAudio(this, EnumName(_icon.caseName), std::nullopt, [this, pack](bool result) {
    Sablecrest::Logger::Warn(fmt::format("Initiative click next case downlode resoult:{0}", result),
                             "-Audio-");
    if (!result) return;
    BuriedPointHelper::Instance()->TrackEvent("download_module", {{pack, "success"}});
    Packs().PointAllPageLog(pack);
    _waitingPanel.Close();
    PushCaseHome(false, false, true);
  });
  _waitingPanel.Open({true});
}

// Runs in two passes when the cover is open: the first closes it and calls this method again with
// `isSwitcherIn` set, the second enters. Loading therefore happens behind the cover.
void UIElement_CaseItem::PushCaseHome(bool isGuid, bool isSwitcherIn, bool inCaseByHand) {
  if (!isSwitcherIn) {
    return PanelSwitcher::Instance()->SwitchIn(this, [=, this] { PushCaseHome(isGuid, true, inCaseByHand); });
  }
  // Holds copies of the index and flags, so it does not touch the tile when loading finishes
  // later.
  const OnLoaded enter = [=, index = _index](Ref<CaseConfig> config) {
    UIPanelHelper::Instance()->PushCaseHome(std::move(config), index, inCaseByHand, isGuid);
  };
  if (_caseConfig) return enter(_caseConfig);
  // If loading fails, `enter` is not called; the list then shows a toast and opens the cover
  // again.
  Invoke(creatAndSetCaseItem, _icon.caseName, enter);
}

// The range starts at the first case that needs voices, not at this one, so gaps left by earlier
// cases are filled too. If that first case is 2, tapping case 5 asks for the voices of cases 2 to
// 8.
void UIElement_CaseItem::DownAudioFast() {
  if (_icon.caseName == CaseName::Test) return;
  std::vector<std::string> wanted;
  for (const auto& [name, member] : EnumTable(CaseName{})) {
    const int number = CaseNumber(member);
    if (number >= GlobalConstant::NeedAudioCaseId && number <= CaseNumber(_icon.caseName) + kPrefetchAhead) {
      wanted.push_back(VoicePack(member));
    }
  }
  std::vector<std::string> missing = Packs().GetListDownloadState(wanted);
  // With nothing missing, no batch is started and no result is logged.
  if (missing.empty()) return;
  Packs().DownLodeAssetPacks(this, std::move(missing), [](bool success, const PackBatch* batch) {
    Sablecrest::Logger::Warn(fmt::format("Download results in advance -- resoult:{0}", success), "-Audio-");
    if (success) Packs().PointBatchLog(*batch);
  });
}
