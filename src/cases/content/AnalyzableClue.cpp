/*
 * Keeps a clue's analysis deadline and speed-up in memory and in preferences, and derives its
 * state from them and the case's unlock list. Initialization restores both values, and the setters
 * write each change through, so the two stay in step.
 */
#include "cases/content/AnalyzableClue.h"

#include "cases/content/DialogueConfig.h"
#include "core/PrefsKeys.h"
#include "core/PrefsUtil.h"
#include "core/TestManager.h"

REGISTER_TYPE(AnalyzableClue);
DEFINE_FIELDS(AnalyzableClue, ClueConfig, startDialogueConfig, waitTime, resultDialogueConfig,
              finishConsumerStar)

void AnalyzableClue::Initialization() {
  // With nothing stored, the deadline stays as it was.
  if (const auto stored = PrefsUtil::GetMoment(CompleteTimeKey())) completeDateTime = stored;
  accelerateMultiple = app().store().GetInt(MultipleKey(), 1);
}

int AnalyzableClue::WaitTime() const { return TestManager::Instance()->analyzableTimeLow ? 0 : waitTime; }

void AnalyzableClue::SetCompleteDateTime(std::optional<DateTime> moment) {
  completeDateTime = moment;
  PrefsUtil::SetMoment(CompleteTimeKey(), moment);
}

void AnalyzableClue::SetAccelerateMultiple(int multiple) {
  accelerateMultiple = multiple;
  PrefsUtil::SetInt(MultipleKey(), multiple);
}

std::optional<std::chrono::milliseconds> AnalyzableClue::ShownTimeLeft() const {
  if (GetState() != State::Analyzing) return std::nullopt;
  // Only Analyzing gets here, which guarantees a deadline to dereference.
  const std::chrono::milliseconds left(completeDateTime->milliseconds - app().Now().milliseconds);
  if (left <= std::chrono::milliseconds(0)) return std::nullopt;
  // With 30 s really left and a multiple of 2, this gives 60 s, which then falls by two for each
  // real second.
  return left * accelerateMultiple;
}

bool AnalyzableClue::IsUnlock() const { return IsListedIn(PrefsKeys::CaseClueUnlock); }

bool AnalyzableClue::IsCompleted() const { return completeDateTime && *completeDateTime < app().Now(); }

AnalyzableClue::State AnalyzableClue::GetState() const {
  // Unlocking outranks the deadline, which may still be stored.
  if (IsUnlock()) return State::UnLock;
  if (IsCompleted()) return State::Completed;
  return completeDateTime ? State::Analyzing : State::UnAnalyzed;
}

std::string AnalyzableClue::CompleteTimeKey() const {
  return PrefsKeys::CaseAnalyzeClueCompleteTime(CaseId(caseName), Id());
}

std::string AnalyzableClue::MultipleKey() const {
  return PrefsKeys::CaseAnalyzeClueAccelerateMultiple(CaseId(caseName), Id());
}
