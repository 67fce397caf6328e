/*
 * Runs two clocks for lightning. `fullLightningTime` is saved and moves at the slow rate, and
 * `SetupLightningTime` turns it into credit at launch; `OnUpdate` counts the shorter running unit
 * and adds one at a time. Grants and spends shift the saved moment, whereas lightning regained
 * while running does not. The player's balance must be loaded before the setup reads it.
 */
#include "core/player/LightningManager.h"

#include <algorithm>
#include <cmath>

#include "core/GlobalConstant.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/player/PlayerManager.h"

namespace {

using GlobalConstant::LightningTimeUnit;
using GlobalConstant::MaxLightning;

constexpr float kRunningUnit = LightningTimeUnit / PlayerManager::strengthBit;

DateTime FullMomentFrom(int lightning) {
  // A balance above the maximum counts as nothing missing, so the moment is now and not in the
  // past.
  const double missing = std::max(0.0, double{MaxLightning} - lightning);
  return app().Now().AddSeconds(missing * LightningTimeUnit);
}

}  // namespace

void LightningManager::SetupLightningTime() {
  PlayerManager& player = *PlayerManager::Instance();
  const auto stored = PrefsUtil::GetMoment(PrefsKeys::FullLightningTime);
  fullLightningTime = stored.value_or(FullMomentFrom(player.lightning));
  if (!stored) return;

  const double remaining = fullLightningTime.SecondsSince(app().Now());
  if (remaining < 0) {
    // Raises the balance but does not lower one that already exceeds the maximum.
    if (player.lightning < MaxLightning) player.SetLightning(MaxLightning);
    return;
  }
  // A unit that has begun still counts as missing: with a maximum of 10 and 2.5 units left, 3 are
  // missing and 7 are credited.
  double credited = MaxLightning - std::ceil(remaining / LightningTimeUnit);
  // The balance can be ahead of the slow clock after a run. It is then kept, and the moment is
  // drawn nearer to match.
  if (credited < player.lightning) {
    credited = player.lightning;
    fullLightningTime = FullMomentFrom(player.lightning);
    SaveFullLightningTime();
  }
  player.SetLightning(static_cast<int>(credited));
}

void LightningManager::LightningChangeUpdateTime(int value) {
  const int lightning = PlayerManager::Instance()->lightning;
  // `lightning` is already the balance after the change. With no countdown under way, a new one
  // starts from now.
  if (lightning >= MaxLightning || fullLightningTime <= app().Now()) {
    fullLightningTime = FullMomentFrom(lightning);
  } else {
    // Lightning that came back while running, faster than this clock, leaves the moment too late; it never
    // lies further off than what is missing takes, as a launch also makes sure.
    fullLightningTime =
        std::min(fullLightningTime.AddSeconds(-double{LightningTimeUnit} * value), FullMomentFrom(lightning));
  }
  SaveFullLightningTime();
}

void LightningManager::SaveFullLightningTime() const {
  PrefsUtil::SetMoment(PrefsKeys::FullLightningTime, fullLightningTime);
}

void LightningManager::OnUpdate(float seconds) {
  PlayerManager& player = *PlayerManager::Instance();
  if (player.lightning >= MaxLightning) return;

  const double remaining = fullLightningTime.SecondsSince(app().Now());
  if (remaining <= 0) {
    // Passing false leaves the full moment alone. Once it has passed, one is added per frame until
    // the balance is full.
    player.AddLightning(1, false);
    time = 0;
    return;
  }
  onFullLightningTimeChange.Emit(remaining);
  // A whole number of units left means that one has just begun, not that one is due.
  if (time == 0) time = std::fmod(kRunningUnit - std::fmod(remaining, kRunningUnit), kRunningUnit);
  time += seconds;
  onLightningUnitTimeChange.Emit(static_cast<float>(kRunningUnit - time));
  if (time > kRunningUnit) {
    // Keeps the surplus, so that long frames do not slow the regeneration.
    time -= kRunningUnit;
    player.AddLightning(1, false);
  }
}
