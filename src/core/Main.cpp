/*
 * Brings the game up when its start-up object starts. The managers are created as components of
 * this object's node and initialised first, and then the day's ad revenue is zeroed if the stored
 * day isn't today.
 */
#include "core/Main.h"

#include "core/DayManager.h"
#include "core/EventManager.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/ResManager.h"
#include "core/TestManager.h"
#include "core/audio/AudioManager.h"
#include "core/player/LightningManager.h"
#include "core/player/PlayerManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/UIPanelManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/ConsentManager.h"
#include "services/notifications/Notification.h"
#include "services/packs/OnDemandAssetManager.h"
#include "tools/DelayGame.h"

REGISTER_TYPE(Main);

void Main::ResetDailyStatistics() {
  const DateTime today = app().Now().Date();
  const DateTime lastReset = DayManager::ToDateTime(DayManager::GetStoredTime(PrefsKeys::TodayTime, -1));
  // Any difference counts, so a clock set back to an earlier day resets the figures too. The
  // stored value is today's date without a time, so a second launch on the same day gives 0 here
  // and leaves them alone.
  if (today.DaysSince(lastReset) == 0) return;
  PrefsUtil::SetLong(PrefsKeys::TodayTime, DayManager::ToUnixTime(today));
  app().store().SetInt(PrefsKeys::TotalAdRevenue_day, 0);
}

void Main::OnStart() {
  Log::Info("Main Start method begin");
  InitManager();
  Log::Info("Checking daily statistics reset");
  ResetDailyStatistics();
  Log::Info("Main Start method complete");
}

// Adds every component before initialising any. A component's `Instance` stays empty until it has
// been created, so a manager that reaches for another one during its own `InitManager` would find
// nothing if the two steps were mixed. A new manager needs a line in both halves unless, like the
// ad managers, it is initialised later.
void Main::InitManager() {
  node().AddComponent<ResManager>();
  node().AddComponent<ToastManager>();
  node().AddComponent<EventManager>();
  node().AddComponent<PlayerManager>();
  node().AddComponent<LightningManager>();
  node().AddComponent<TestManager>();
  node().AddComponent<AdManager>();
  node().AddComponent<AudioManager>();
  node().AddComponent<OnDemandAssetManager>();
  node().AddComponent<ConsentManager>();

  // The two ad managers wait for the home screen.
  TestManager::Instance()->InitManager();
  ResManager::Instance()->InitManager();
  EventManager::Instance()->InitManager();
  ToastManager::Instance()->InitManager();
  ToastManager::Instance()->SetToastContent(toastContent);
  DayManager::Instance()->GetFirstOpenTime();
  PlayerManager::Instance()->InitManager();
  LightningManager::Instance()->InitManager();
  AudioManager::Instance()->InitManager();
  UIPanelManager::Instance()->InitManager();
  Sablecrest::Notification_Android::Inst();
  Sablecrest::DelayGame::Inst();
  OnDemandAssetManager::Instance()->InitManager();
}
