/*
 * Keeps the player's progress in one case and decides what follows each step. Init sorts the
 * case's clues by kind, and the progress itself stays in PrefsUtil as lists of ids under keys made
 * from the case's id. A step is written there first and its dialogue played afterwards, so the
 * checks that follow already count it. After an analysis or a chat the way leads to the dialogue
 * before the arrest, to one that plays by itself or to the guide.
 */
#include "cases/progress/CaseClueManager.h"

#include <algorithm>

#include "cases/progress/CaseDialogueManager.h"
#include "cases/progress/CaseManager.h"
#include "cases/progress/CaseRules.h"
#include "core/EventManager.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/audio/FeedbackHelper.h"
#include "core/player/PlayerManager.h"
#include "core/ui/cover/PanelSwitcher.h"
#include "core/ui/widgets/Extensions.h"
#include "services/notifications/Notification.h"

namespace {

/// How many times faster an analysis runs after each video.
constexpr int kSpeedUp = 2;

using Ids = std::vector<std::string>;

// Filters its own copy, so the result keeps the order of `items`, not that in which the ids were
// collected. Ids that match no item are ignored.
template <class T>
std::vector<Ref<T>> ListedIn(const Ids& ids, std::vector<Ref<T>> items) {
  std::erase_if(items, [&](const Ref<T>& item) { return std::ranges::find(ids, item->Id()) == ids.end(); });
  return items;
}

// True for an empty `items`, so a case without clues of some kind is not held up by it. With items
// A and B and only A listed, it compares 1 with 2 and gives false.
template <class T>
bool AllListedIn(const Ids& ids, const std::vector<Ref<T>>& items) {
  return ListedIn(ids, items).size() == items.size();
}

// The clue's id is also the notification's, by which AnalyzeClueAccelerate can withdraw it.
void NotifyWhenAnalyzed(const AnalyzableClue& clue, double seconds) {
  Sablecrest::Notification_Android::Inst().SendNotification(
      clue.Id(), Translation("notification/analyze/title"),
      TranslationWith("notification/analyze/text", "{0}", Translation(clue.clueName)),
      Sablecrest::Notification::Delay(seconds), std::nullopt, "large_0");
}

void OpenGuide() { CaseManager::Instance()->PushCaseNavigation(false); }

}  // namespace

void CaseClueManager::Init(Ref<::CaseConfig> config) {
  _caseConfig = std::move(config);
  TypeDivision();
  // The game may have ended during the last arrest's dialogue, before the case was marked.
  if (IsArrestAllPrisoner()) MarkSolved();
}

// Empties each list before filling it, so that a second Init does not mix two cases. The features
// are gathered last because they come from the suspects just sorted out.
void CaseClueManager::TypeDivision() {
  const auto ofKind = [this]<class Kind>(std::vector<Ref<Kind>>& list) {
    list.clear();
    for (const Ref<ClueConfig>& clue : _caseConfig->clueList->list) {
      if (const auto match = clue.As<Kind>()) list.push_back(match);
    }
  };
  ofKind(_identifiableClueList);
  ofKind(_analyzableClueList);
  ofKind(_prisonerClueList);
  ofKind(_suspectsClueList);
  _suspectsFeaturesList.clear();
  for (const auto& suspect : _suspectsClueList) {
    std::ranges::copy(suspect->specialFeaturesList, std::back_inserter(_suspectsFeaturesList));
  }
}

Ids CaseClueManager::GetOwnedClueIdList() const {
  return PrefsUtil::GetStringList(PrefsKeys::CaseClueOwned(_caseConfig->Id()));
}

Ids CaseClueManager::GetUnlockClueIdList() const {
  return PrefsUtil::GetStringList(PrefsKeys::CaseClueUnlock(_caseConfig->Id()));
}

Ids CaseClueManager::GetSuspectsClueChatIdList() const {
  return PrefsUtil::GetStringList(PrefsKeys::SuspectsClueChat(_caseConfig->Id()));
}

Ids CaseClueManager::GetSuspectsClueArrestIdList() const {
  return PrefsUtil::GetStringList(PrefsKeys::SuspectsClueArrest(_caseConfig->Id()));
}

Ids CaseClueManager::GetOwnedSpecialFeaturesIdList() const {
  return PrefsUtil::GetStringList(PrefsKeys::CaseSpecialFeaturesOwned(_caseConfig->Id()));
}

bool CaseClueManager::IsOwned(const ClueConfig& clue) const {
  return PrefsUtil::HasStringListValue(PrefsKeys::CaseClueOwned(_caseConfig->Id()), clue.Id());
}

std::vector<Ref<IdentifiableClue>> CaseClueManager::GetOwnedIdentifiableClueList() const {
  return ListedIn(GetOwnedClueIdList(), _identifiableClueList);
}

std::vector<Ref<AnalyzableClue>> CaseClueManager::GetOwnedAnalyzableClueList() const {
  return ListedIn(GetOwnedClueIdList(), _analyzableClueList);
}

std::vector<Ref<PrisonerClue>> CaseClueManager::GetOwnedPrisonerClueList() const {
  return ListedIn(GetOwnedClueIdList(), _prisonerClueList);
}

std::vector<Ref<SuspectsClue>> CaseClueManager::GetOwnedSuspectsClueList() const {
  return ListedIn(GetOwnedClueIdList(), _suspectsClueList);
}

// Wrong arrests lower the count too, since ArrestSuspects records both kinds. With 5 suspects and
// 2 arrested it gives 3.
int CaseClueManager::GetSuspectsAtLargeCount() const {
  return GetSuspectsClueCount() -
         static_cast<int>(ListedIn(GetSuspectsClueArrestIdList(), _suspectsClueList).size());
}

void CaseClueManager::CollectionClue(const Ref<ClueConfig>& clueConfig) {
  PrefsUtil::AddStringListValue(PrefsKeys::CaseClueOwned(_caseConfig->Id()), clueConfig->Id());
  if (const auto& dialogue = clueConfig->collectionDialogueConfig)
    CaseDialogueManager::Instance()->Ready(dialogue->Id());
  // Must follow the write above: this clue may be the last one that the arrest was waiting for.
  ReadyBeforeAllowArrestDialogue();
}

void CaseClueManager::CollectionSpecialFeatures(const Ref<SpecialFeatures>& specialFeatures) {
  PrefsUtil::AddStringListValue(PrefsKeys::CaseSpecialFeaturesOwned(_caseConfig->Id()),
                                specialFeatures->Id());
  ReadyBeforeAllowArrestDialogue();
}

// Readies the dialogue only once all evidence is in and all suspects are questioned, and not after
// the case is solved or the dialogue completed.
void CaseClueManager::ReadyBeforeAllowArrestDialogue() const {
  const auto& dialogue = _caseConfig->beforeAllowArrestDialogue;
  if (!dialogue || !IsCollectAllPrisonerClue() || !IsChatAllSuspectsClue() || IsArrestAllPrisoner()) return;
  if (PrefsUtil::HasStringListValue(PrefsKeys::CaseDialogueComplete(_caseConfig->Id()), dialogue->Id()))
    return;
  CaseDialogueManager::Instance()->Ready(dialogue->Id());
}

// Either kind of clue is recorded, but only an analysis goes on to ContinueAfterFinding. An
// identifiable clue without an unlock dialogue ends with the record.
void CaseClueManager::UnlockClue(const Ref<ClueConfig>& clue) {
  PrefsUtil::AddStringListValue(PrefsKeys::CaseClueUnlock(_caseConfig->Id()), clue->Id());
  if (const auto analyzed = clue.As<AnalyzableClue>()) {
    PlayBehindCover(analyzed->resultDialogueConfig, [this] { ContinueAfterFinding(); });
  } else if (const auto unlocked = clue.As<IdentifiableClue>(); unlocked && unlocked->unlockDialogue) {
    PlayBehindCover(unlocked->unlockDialogue);
  }
}

void CaseClueManager::ChatSuspectsClue(const Ref<SuspectsClue>& clue) {
  // Recorded before the dialogue, so that ContinueAfterFinding counts this suspect as questioned.
  PrefsUtil::AddStringListValue(PrefsKeys::SuspectsClueChat(_caseConfig->Id()), clue->Id());
  PlayBehindCover(clue->chatDialogue, [this] { ContinueAfterFinding(); });
}

void CaseClueManager::ArrestSuspects(const Ref<SuspectsClue>& suspectsClue) {
  PrefsUtil::AddStringListValue(PrefsKeys::SuspectsClueArrest(_caseConfig->Id()), suspectsClue->Id());
  // A wrong arrest stays on record but gets no dialogue here; the caller reports the failure.
  if (!suspectsClue->isPrisoner) return;
  PlayBehindCover(suspectsClue->arrestDialogue, [this] {
    FeedbackHelper::ArrestSuccess();
    CheckArrestAllPrisoner();
  });
}

// With a start dialogue, the clock waits until that has ended, so reading it costs none of the
// analysis time.
void CaseClueManager::StartAnalyzeClue(const Ref<AnalyzableClue>& clue) {
  if (!clue->startDialogueConfig) return StartAnalysisClock(*clue);
  PlayBehindCover(clue->startDialogueConfig, [this, clue] { StartAnalysisClock(*clue); });
}

void CaseClueManager::StartAnalysisClock(AnalyzableClue& clue) {
  // `analyseBit` scales the wait: at 0.5, a WaitTime of 600 becomes 300 seconds.
  const float seconds = PlayerManager::analyseBit * static_cast<float>(clue.WaitTime());
  clue.SetCompleteDateTime(app().Now().AddSeconds(seconds));
  NotifyWhenAnalyzed(clue, seconds);
  BuriedPointHelper::Instance()->CaseSteps(CaseNumber(clue.caseName), BuriedPointHelper::kStartAnalysis,
                                           clue.clueIndex);
  // Sent last, so that listeners find the completion time already set.
  EventManager::Instance()->Send("StartAnalyzeClue", {&clue});
}

// Halves the time that is left, not the whole wait, and returns the new end, or nothing if no
// completion time is set. With 600 seconds left, the first call leaves 300 and doubles the
// multiple, say from 1 to 2.
std::optional<DateTime> CaseClueManager::AnalyzeClueAccelerate(const Ref<AnalyzableClue>& clue) {
  if (!clue->CompleteDateTime()) return std::nullopt;
  const DateTime now = app().Now();
  const double seconds = clue->CompleteDateTime()->SecondsSince(now) / kSpeedUp;
  clue->SetCompleteDateTime(now.AddSeconds(seconds));
  // The old notice is set for the former end, so it is withdrawn before a new one goes out under
  // the same id.
  Sablecrest::Notification_Android::Inst().RemoveNotification(clue->Id());
  NotifyWhenAnalyzed(*clue, seconds);
  clue->SetAccelerateMultiple(clue->AccelerateMultiple() * kSpeedUp);
  return clue->CompleteDateTime();
}

void CaseClueManager::CheckArrestAllPrisoner() {
  if (!IsArrestAllPrisoner()) return;
  // Marked before the closing dialogue, so that quitting during it does not lose the solved case.
  MarkSolved();
  if (!_caseConfig->completeDialogue) return OpenGuide();
  CaseDialogueManager::Instance()->PlayThen(_caseConfig->completeDialogue, OpenGuide);
}

void CaseClueManager::MarkSolved() const {
  PrefsUtil::SetInt(PrefsKeys::CaseArrestAllPrisoner(_caseConfig->Id()), 1);
}

// Returns true when it has handed over the dialogue, which tells ContinueAfterFinding not to open
// the guide over it.
bool CaseClueManager::CheckPlayBeforeAllowArrestDialogue() {
  if (!IsCollectAllPrisonerClue() || !IsChatAllSuspectsClue() || !_caseConfig->beforeAllowArrestDialogue)
    return false;
  CaseDialogueManager::Instance()->PlayDialogue(_caseConfig->beforeAllowArrestDialogue, false);
  return true;
}

void CaseClueManager::PlayBehindCover(Ref<DialogueConfig> dialogue, Action onPop) {
  PanelSwitcher::Instance()->SwitchIn(
      this, [dialogue, onPop] { CaseDialogueManager::Instance()->PlayThen(dialogue, onPop); });
}

void CaseClueManager::ContinueAfterFinding() {
  // The order matters: the dialogue before the arrest goes first, and the guide opens only if no
  // other dialogue is due to play by itself.
  if (!CheckPlayBeforeAllowArrestDialogue() && !CaseDialogueManager::Instance()->GetAutoPlayDialogue())
    OpenGuide();
}

// Asks for more than its name says: the special features of all the case's suspects must be known
// as well.
bool CaseClueManager::IsCollectAllPrisonerClue() const {
  return AllListedIn(GetOwnedClueIdList(), _prisonerClueList) && IsCollectAllSpecialFeaturesClue();
}

bool CaseClueManager::IsCollectAllSpecialFeaturesClue() const {
  return AllListedIn(GetOwnedSpecialFeaturesIdList(), _suspectsFeaturesList);
}

bool CaseClueManager::IsCollectAllAnalyzableClue() const {
  return AllListedIn(GetOwnedClueIdList(), _analyzableClueList);
}

bool CaseClueManager::IsChatAllSuspectsClue() const {
  return AllListedIn(GetSuspectsClueChatIdList(), _suspectsClueList);
}

bool CaseClueManager::IsArrestAllPrisoner() const { return CaseRules::IsSolved(*_caseConfig); }

// What counts depends on the kind: a clue to analyze or identify must be unlocked, while a suspect
// need only be owned. Any other kind gives false.
bool CaseClueManager::IsPremiseClueComplete(const Ref<ClueConfig>& clueConfig) const {
  if (const auto analyzable = clueConfig.As<AnalyzableClue>()) return analyzable->IsUnlock();
  if (const auto identifiable = clueConfig.As<IdentifiableClue>()) return identifiable->IsUnlock();
  return clueConfig.As<SuspectsClue>() && IsOwned(*clueConfig);
}
