/*
 * Walks a chain in which each answer starts the next step: consent update, form, ad network, then
 * AdManager's adapter. An error is logged and ends the chain before the network is started.
 */
#include "services/ads/ConsentManager.h"

#include "platform/online/AdNetwork.h"
#include "platform/online/Consent.h"
#include "platform/online/Online.h"
#include "services/ads/AdManager.h"
#include "tools/Logger.h"

void ConsentManager::InitManager() {
  BaseManager::InitManager();
  online().consent->Update({.tagForUnderAgeOfConsent = false},
                           OnMainThread(this, [this](const Outcome& update) { OnUpdated(update); }));
}

void ConsentManager::OnUpdated(const Outcome& update) {
  if (!update.ok()) return Sablecrest::Logger::Error(update.error);
  online().consent->ShowFormIfRequired(
      OnMainThread(this, [this](const Outcome& form) { OnFormDismissed(form); }));
}

void ConsentManager::OnFormDismissed(const Outcome& form) {
  if (!form.ok()) return Sablecrest::Logger::Error(form.error);
  // A form that closed without an error is not yet a permission, so the consent service is asked
  // separately.
  if (!online().consent->CanRequestAds()) return;
  online().ads->Initialize(OnMainThread(this, [] { AdManager::Instance()->InitManager(); }));
}
