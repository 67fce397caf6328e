/*
 * Builds the home screen's tiles, works out each case's progress, and loads a case when its tile
 * asks for it. Tiles are created in icon order and kept in app-wide state; the same index
 * addresses icons, tiles and bundle names, so these must line up. A tile's request starts
 * LoadCase, which waits for the bundles, gives the config to the tile and then calls back. Loading
 * a second case unloads the one before it.
 */
#include "cases/home/UIElement_CaseList.h"

#include <algorithm>

#include "cases/progress/CaseRules.h"
#include "core/LogUtils.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/PresetConfig.h"
#include "core/TaskManager.h"
#include "core/TestManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "core/ui/widgets/Extensions.h"
#include "platform/base/Strings.h"
#include "platform/device/Store.h"
#include "services/packs/OnDemandAssetManager.h"
#include "tools/Logger.h"
#include "tools/bundles/ABManager.h"

REGISTER_TYPE(UIElement_CaseList);

namespace {

struct Tiles {
  std::vector<Ref<UIElement_CaseItem>> list;
};

// The tile closed the cover before it asked for the case, so a failed load must open it again, or
// the player would stay behind it.
void GiveUpLoading(const std::string& error) {
  Sablecrest::Logger::Error(error);
  ToastManager::Instance()->ShowToast(Translation("toast/case_load_failed"));
  PanelSwitcher::Instance()->SwitchOut();
}

}  // namespace

std::vector<Ref<UIElement_CaseItem>>& UIElement_CaseList::CaseItemList() {
  return app().Static<Tiles>().list;
}

void UIElement_CaseList::SetData(Ref<CaseList> caseList) {
  _caseList = std::move(caseList);
  for (int index = 0; const CaseList::Icon& icon : _caseList->iconList) {
    auto& tile = caseItemPrefab->Instantiate<UIElement_CaseItem>(*content);
    tile.node().name = icon.Id();
    if (tile.IsButtonNull()) LogUtils::LogError("The tile of " + icon.Id() + " has no button");
    // The star total comes from the icon's level count, as no config is loaded yet; InitCaseConfig
    // replaces it later.
    tile.Init(icon, index, icon.levelListLength * PresetConfig::LevelTotalStar,
              ReadProgress(index, icon.Id(), nullptr));
    tile.creatAndSetCaseItem = std::bind_front(&UIElement_CaseList::CreatAndSetCaseItem, this);
    // Added before the next round, because ReadProgress looks up the tile at `index - 1` to decide
    // whether the next case is open.
    CaseItemList().emplace_back(&tile);
    ++index;
  }
}

void UIElement_CaseList::UpdateData() {
  for (int index = 0; const auto& tile : CaseItemList()) {
    tile->UpdateData(ReadProgress(index++, tile->icon().Id(), tile->caseConfig()));
  }
}

// The first case is always open, and each later one depends on the case before it. A loaded case
// is judged by its config, the others by their saved mark.
UIElement_CaseItem::Progress UIElement_CaseList::ReadProgress(int index, const std::string& caseId,
                                                              const Ref<CaseConfig>& loaded) {
  return {.ownedStar = app().store().GetInt(PrefsKeys::CaseStarOwned(caseId)),
          .isUnlock = index == 0 || GetUnlockState(CaseItemList().at(index - 1)->icon().Id(), index - 1),
          .newCase = !PrefsUtil::HasStringListValue(PrefsKeys::StartCase, caseId),
          .isCasePassed = loaded ? CaseRules::IsSolved(*loaded) : CaseRules::IsMarkedSolved(caseId)};
}

// `lastId` is the index of the preceding case. With 0, the second case opens as soon as any level
// has been passed, before the first case is solved; later cases need their predecessor marked as
// solved.
bool UIElement_CaseList::GetUnlockState(const std::string& preCaseConfig, int lastId) {
  if (TestManager::Instance()->unlockCase) return true;
  if (lastId == 0 && !PrefsUtil::GetStringList(PrefsKeys::PassLevel).empty()) return true;
  return CaseRules::IsMarkedSolved(preCaseConfig);
}

// Before SetData there is no list, and the request is dropped without a call to `callback`.
void UIElement_CaseList::CreatAndSetCaseItem(CaseName caseName, UIElement_CaseItem::OnLoaded callback) {
  if (_caseList) Run(this, LoadCase(caseName, std::move(callback)));
}

Routine UIElement_CaseList::LoadCase(CaseName caseName, UIElement_CaseItem::OnLoaded callback) {
  const auto& icons = _caseList->iconList;
  const auto index = std::ranges::find(icons, caseName, &CaseList::Icon::caseName) - icons.begin();
  // A case that is not found yields the icon count as its index and fails the first test. The
  // second covers a shorter name list: with five icons and four names, index 4 is refused.
  if (index >= std::ssize(icons) || index >= std::ssize(_caseList->caseNameList)) {
    co_return GiveUpLoading("[Case]:" + EnumName(caseName) + "不存在");
  }
  const Ref<UIElement_CaseItem> tile = CaseItemList().at(index);
  const std::string name = Strings::ToLower(_caseList->caseNameList[index]);

  StartLoadingBundles(name);
  // The config is fetched only after the bundle task has finished, since it comes out of the
  // bundle.
  co_await Until([] { return TaskManager::Instance()->Progress() >= 1; });

  bool bundleLoaded = false;
  const Ref<CaseConfig> config = _caseList->GetItem(name, bundleLoaded);
  if (!config) co_return GiveUpLoading("[Case]:ab包" + name + "加载失败");
  // Lets the eviction below clear the tile's reference, so that its next tap loads the case anew.
  config->unlodeCaseConfig = [tile] { tile->UnlodeCaseConfig(); };
  _cacheCaseConfigs.push_back(config);
  UpdateCacheCaseList();
  // Comes before the callback, so the tile already has its config when the case opens.
  tile->InitCaseConfig(config, static_cast<int>(config->levelList->list.size()));
  callback(config);
}

void UIElement_CaseList::StartLoadingBundles(const std::string& name) {
  TaskManager::Instance()->Add([&](TaskManager::Status status) {
    // The result is ignored here, because missing content shows up in LoadCase as a null config.
    // The inner callback copies `name`, as it may run after this method has returned.
    Sablecrest::ABManager::Inst().LoadAssetBundleFormLocal(this, "case_" + name, [=, this](bool) {
      // A case can be played without its voices.
      OnDemandAssetManager::Instance()->LodeAssetBundleAudio(this, name, std::nullopt,
                                                             [status](bool) { status.Finish(); });
    });
  });
}

// The new case has already been added, so two entries mean that the older must go: A and B become
// B alone.
void UIElement_CaseList::UpdateCacheCaseList() {
  if (_cacheCaseConfigs.size() < 2) return;
  // This reference keeps the config alive after the erase, as its name and its hook are still
  // needed below.
  const Ref<CaseConfig> oldest = _cacheCaseConfigs.front();
  _cacheCaseConfigs.erase(_cacheCaseConfigs.begin());
  const std::string name = EnumName(oldest->caseName);
  Sablecrest::ABManager::Inst().UnloadAssetBundle(OnDemandAssetManager::GetContentAbName(name), true);
  OnDemandAssetManager::UnloadAudio(name);
  oldest->unlodeCaseConfig();
}
