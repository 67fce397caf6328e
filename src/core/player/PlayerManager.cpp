/*
 * Loads the three balances and routes their changes through `SetBalance`, which updates the field,
 * tells the listeners and saves. Lightning has a second effect: grants and spends can also move
 * the full moment in `LightningManager`, which in turn calls back here to add what has
 * regenerated.
 */
#include "core/player/PlayerManager.h"

#include "core/GlobalConstant.h"
#include "core/LogUtils.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/player/LightningManager.h"
#include "core/ui/UIPanelManager.h"
#include "platform/assets/Localization.h"
#include "services/packs/OnDemandAssetManager.h"

namespace {

void SetBalance(int& balance, int value, const Signal<int>& onChanged, const char* key) {
  // Set before the signal, so a listener that reads the field sees the new value.
  balance = value;
  onChanged.Emit(value);
  PrefsUtil::SetInt(key, balance);
}

}  // namespace

void PlayerManager::InitManager() {
  const Store& store = app().store();
  diamond = store.GetInt(PrefsKeys::PlayerDiamond);
  lightning = store.GetInt(PrefsKeys::PlayerLightning, GlobalConstant::DefLightning);
  light = store.GetInt(PrefsKeys::PlayerLight);
  LogUtils::Log(fmt::format("diamond: {}  lightning: {}  light: {}", diamond, lightning, light));
  // Announced even though nothing was spent or granted, so listeners already connected get the
  // loaded values.
  onDiamondValueChanged.Emit(diamond);
  onLightningValueChanged.Emit(lightning);
  onLightValueChanged.Emit(light);
}

void PlayerManager::AddDiamond(int value) {
  SetBalance(diamond, diamond + value, onDiamondValueChanged, PrefsKeys::PlayerDiamond);
}

bool PlayerManager::UseDiamond(int value) {
  if (diamond < value) return false;
  AddDiamond(-value);
  return true;
}

void PlayerManager::AddLightning(int value, bool lightningChangeUpdate) {
  SetLightning(lightning + value);
  // Must follow `SetLightning`, because the new moment is worked out from the balance after the
  // change. A spend of 2 arrives as -2.
  if (lightningChangeUpdate) LightningManager::Instance()->LightningChangeUpdateTime(value);
}

bool PlayerManager::UseLightning(int value) {
  if (!CheckLightning(value)) return false;
  AddLightning(-value, true);
  return true;
}

// Applies no ceiling, so a grant can lift the balance above `MaxLightning`.
void PlayerManager::SetLightning(int value) {
  SetBalance(lightning, value, onLightningValueChanged, PrefsKeys::PlayerLightning);
}

bool PlayerManager::UseLight(int value) {
  if (light < value) return false;
  SetBalance(light, light - value, onLightValueChanged, PrefsKeys::PlayerLight);
  return true;
}

void PlayerManager::UpdateLanguageAssetBundle() {
  const std::string suffix = PrefsKeys::LanguageAssetName(app().localization().language());
  // Goes on just when the state stored for the current language's suffix is 1.
  if (app().store().GetInt(PrefsKeys::LanguageAudioDownload(suffix)) != 1) return;
  OnDemandAssetManager::Instance()->SetAudioDownLode(
      this,
      [] {
        UIPanelManager::Instance()->Push(UIPanelName::ChangeLanguageLode, Args{30.f, 0.f});
      },
      [](bool success, const PackBatch* batch) {
        if (success && batch) OnDemandAssetManager::Instance()->PointBatchLog(*batch);
      });
}
