/*
 * An item marks itself when its language is the current one, and switches to that language on a
 * click. Choose sets the language first and then starts the voice download, with the two free
 * functions above as its callbacks. These use no item, so they still work when the picker has
 * gone.
 */
#include "core/ui/settings/UIElement_LanguageItem.h"

#include "cases/progress/CaseManager.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/UIPanelManager.h"
#include "platform/assets/Localization.h"
#include "services/packs/OnDemandAssetManager.h"

REGISTER_TYPE(UIElement_LanguageItem);

namespace {

void OpenProgress() { UIPanelManager::Instance()->Push(UIPanelName::ChangeLanguageLode, Args{60.f, 100.f}); }

void OnVoicesFetched(bool success, const PackBatch* batch) {
  OnDemandAssetManager& packs = *OnDemandAssetManager::Instance();
  // The batch may be null even after a success, so both are checked before it is logged.
  if (success && batch) packs.PointBatchLog(*batch);
  // This also runs after a failed fetch. Without an open case that has its config there are no
  // voices to load.
  if (const Ref<CaseManager> openCase = CaseManager::Instance(); openCase && openCase->caseConfig) {
    packs.LodeAssetBundleAudio(&app(), EnumName(openCase->caseConfig->caseName), std::nullopt, {});
  }
}

}  // namespace

void UIElement_LanguageItem::OnCreate() {
  OnReportedClick(this, *btLanguage, "语言页面点击" + language, [this] { Choose(); });
}

void UIElement_LanguageItem::OnShow() {
  // Sets the mark for the present language; the connection covers later changes.
  UpdateElement();
  app().localization().onLanguageChanged.Connect(whileShown(), [this] { UpdateElement(); });
}

void UIElement_LanguageItem::UpdateElement() {
  const bool selected = app().localization().language() == language;
  ivSelected->node().SetActive(selected);
  btLanguage->targetGraphic = selected ? ivSelected.get() : btLanguage->node().GetComponent<Image>();
}

void UIElement_LanguageItem::Choose() {
  BuriedPointHelper::Instance()->TrackEvent("choose_by_user", {{"language", language}});
  app().localization().SetLanguage(language);
  // Stored before the fetch starts, whatever its outcome.
  PrefsUtil::SetInt(PrefsKeys::LanguageAudioDownload(PrefsKeys::LanguageAssetName(language)), 1);
  // The download may outlast the picker.
  OnDemandAssetManager::Instance()->SetAudioDownLode(&app(), OpenProgress, OnVoicesFetched);
}
