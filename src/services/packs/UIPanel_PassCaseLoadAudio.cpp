#include "services/packs/UIPanel_PassCaseLoadAudio.h"

#include "core/ui/UIPanelManager.h"
#include "services/packs/OnDemandAssetManager.h"

REGISTER_TYPE(UIPanel_PassCaseLoadAudio);

using enum OnDemandAssetManager::LoadingSceneState;

namespace {

constexpr double kErrorSeconds = 3;

bool IsLoadingVoice(const OnDemandAssetManager& packs) {
  // A refused request leaves this state behind, and only a download under way will move it on.
  if (packs.loadingSceneState == LOADING_STARTUP) return packs.IsDownloadingVoice();
  return packs.loadingSceneState != LOADING_COMPLETE && packs.loadingSceneState != LOADING_ERROR;
}

}  // namespace

void UIPanel_PassCaseLoadAudio::SetArguments(const Args& arguments) {
  if (arguments.empty()) return;
  const Arg& what = arguments.front();
  if (what.Is<bool>() && what.Get<bool>()) {
    Run(this, WaitForVoice());
  } else {
    Run(this, WaitForPack(what.Is<std::string>() ? what.Get<std::string>() : ""));
  }
}

// Both waits begin at the end of the frame: by then the panel is open, and its opener has started the
// download.

Routine UIPanel_PassCaseLoadAudio::WaitForVoice() {
  co_await EndOfFrame();
  const OnDemandAssetManager& packs = *OnDemandAssetManager::Instance();
  co_await Until([&] { return !IsLoadingVoice(packs); });
  co_await Finish(packs.loadingSceneState == LOADING_COMPLETE);
}

Routine UIPanel_PassCaseLoadAudio::WaitForPack(std::string pack) {
  co_await EndOfFrame();
  const auto& states = OnDemandAssetManager::Instance()->_downStates;
  co_await Until([&] { return !states.contains(pack) || !states.at(pack).loding; });
  co_await Finish(states.contains(pack) && states.at(pack).loaded);
}

Routine UIPanel_PassCaseLoadAudio::Finish(bool succeeded) {
  if (!succeeded) {
    statusText->SetKey("ui/network_error/title");
    busySign->SetActive(false);
    errorSign->SetActive(true);
    co_await Seconds(kErrorSeconds);
  }
  UIPanelManager::Instance()->Close(*this);
}
