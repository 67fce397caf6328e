/*
 * Holds the stars of the open case in fields that mirror the store, and turns purchases into
 * animated payments. Init loads both counts and lets SetRealStar raise the spendable one; after
 * that AddStar and UseStar change the fields, signal the new balance and save. The two payment
 * methods test the balance first, then hand a Payment the callback that takes the price share by
 * share. CaseClueManager must already hold the case when Init runs, because SetRealStar questions
 * it.
 */
#include "cases/progress/CaseManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "cases/progress/CaseClueManager.h"
#include "cases/progress/Payment.h"
#include "core/GlobalConstant.h"
#include "core/LogUtils.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/player/PlayerManager.h"
#include "core/ui/UIPanelHelper.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "platform/device/Store.h"

namespace {

// A price of 20 leaves in ten shares of 2; Payment puts any remainder on the last icon.
constexpr int kLightningIcons = 10;

}  // namespace

void CaseManager::Init(int index, Ref<CaseConfig> config, Ref<Node> topLightningIcon, Ref<Node> topStarIcon,
                       Ref<Component> lostCase) {
  caseIndex = index;
  caseConfig = std::move(config);
  _topLightningIcon = std::move(topLightningIcon);
  _topStarIcon = std::move(topStarIcon);
  _lcCorrent = std::move(lostCase);
  starOwned = app().store().GetInt(PrefsKeys::CaseStarOwned(caseConfig->Id()), 0);
  starConsumable = SetRealStar(starOwned);
  LogUtils::Log(fmt::format("PlayerManager  starConsumable: {0}  starOwned: {1}", starConsumable, starOwned));
  onStarConsumableValueChanged.Emit(starConsumable);
}

int CaseManager::SetRealStar(int owned) {
  Store& store = app().store();
  const CaseClueManager& clues = *CaseClueManager::Instance();
  const std::string key = PrefsKeys::CaseStarConsumable(caseConfig->Id());
  int spendable = store.GetInt(key, 0);
  const bool allEarned = owned == store.GetInt(PrefsKeys::CaseStarCount(caseConfig->Id()), 0);
  if (allEarned && clues.IsCollectAllAnalyzableClue() && clues.IsCollectAllPrisonerClue() &&
      !clues.IsArrestAllPrisoner()) {
    // Lifts the balance to one star per suspect at large and never lowers it: one star left with
    // three at large becomes 3, while five stays 5.
    spendable = std::max(spendable, clues.GetSuspectsAtLargeCount());
    store.SetInt(key, spendable);
  }
  return spendable;
}

void CaseManager::AddStar(int value) {
  starConsumable += value;
  onStarConsumableValueChanged.Emit(starConsumable);
  starOwned += value;
  SaveStar();
}

bool CaseManager::UseStar(int value) {
  // Refused without any change, signal or save.
  if (starConsumable < value) return false;
  // Only the balance falls. Level thresholds compare starOwned, so spending can't lock a level
  // again.
  starConsumable -= value;
  onStarConsumableValueChanged.Emit(starConsumable);
  // Reports the total spent, not this payment: with 7 owned and 3 left after paying, it sends 4.
  BuriedPointHelper::Instance()->UseStar(CaseNumber(caseConfig->caseName), starOwned - starConsumable);
  SaveStar();
  return true;
}

void CaseManager::SaveStar() const {
  PrefsUtil::SetInt(PrefsKeys::CaseStarConsumable(caseConfig->Id()), starConsumable);
  PrefsUtil::SetInt(PrefsKeys::CaseStarOwned(caseConfig->Id()), starOwned);
}

void CaseManager::PushCaseNavigation(bool showTutorialTip) {
  const auto guideIsUp = [] { return UIPanelManager::Instance()->IsTop(UIPanelName::CaseNavigation); };
  if (guideIsUp()) return;
  PanelSwitcher::Instance()->SwitchOut(this, [=, this] {
    // Two requests may wait for the same opening of the cover.
    if (!guideIsUp()) UIPanelHelper::Instance()->PushCaseNavigation(caseIndex, caseConfig, showTutorialTip);
  });
}

void CaseManager::ShowLostCase() const { _lcCorrent->node().SetActive(true); }

void CaseManager::PlayUseLightningAnim(Node& transform, int lightning, bool fade, Action completeAction) {
  if (!PlayerManager::Instance()->CheckLightning(lightning)) {
    // completeAction is dropped here; it is only for a payment that goes ahead.
    UIPanelHelper::Instance()->PushLightningNotEnough();
    return;
  }
  Payment{.iconTemplate = GlobalConstant::TOP_LIGHTNING_MOVE_ANIM,
          .tipTemplate = GlobalConstant::TIP_USE_LIGHTNING,
          .iconCount = kLightningIcons,
          .source = _topLightningIcon,
          .target = &transform,
          .amount = lightning,
          .spend = [](int share) { PlayerManager::Instance()->UseLightning(share); },
          .fadeTarget = fade,
          .onComplete = std::move(completeAction)}
      .Play(this);
}

void CaseManager::PlayUseStarAnim(Node& transform, int star, bool fade, Action completeAction) {
  if (starConsumable < star) {
    UIPanelHelper::Instance()->PushStarNotEnough();
    return;
  }
  // UseStar's refusal would go unseen in this callback, so the test above has to come first. A
  // single icon makes it one call with the whole price.
  Payment{.iconTemplate = GlobalConstant::TOP_STAR_MOVE_ANIM,
          .tipTemplate = GlobalConstant::TIP_USE_STAR,
          .iconCount = 1,
          .source = _topStarIcon,
          .target = &transform,
          .amount = star,
          .spend = [this](int share) { UseStar(share); },
          .fadeTarget = fade,
          .onComplete = std::move(completeAction)}
      .Play(this);
}
