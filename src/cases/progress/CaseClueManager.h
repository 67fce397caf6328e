#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cases/content/Content.h"
#include "core/Singletons.h"
#include "platform/base/DateTime.h"

/// The clue progress of the open case, and what follows each step of it. Every query reads the store.
class CaseClueManager final : public ComponentSingleton<CaseClueManager> {
 public:
  void Init(Ref<::CaseConfig> config);
  const Ref<::CaseConfig>& CaseConfig() const { return _caseConfig; }

  std::vector<std::string> GetOwnedClueIdList() const;
  std::vector<std::string> GetUnlockClueIdList() const;
  std::vector<std::string> GetSuspectsClueChatIdList() const;
  std::vector<std::string> GetSuspectsClueArrestIdList() const;
  std::vector<std::string> GetOwnedSpecialFeaturesIdList() const;
  bool IsOwned(const ClueConfig& clue) const;

  // In the case's order, not the order of collection.
  std::vector<Ref<IdentifiableClue>> GetOwnedIdentifiableClueList() const;
  std::vector<Ref<AnalyzableClue>> GetOwnedAnalyzableClueList() const;
  std::vector<Ref<PrisonerClue>> GetOwnedPrisonerClueList() const;
  std::vector<Ref<SuspectsClue>> GetOwnedSuspectsClueList() const;

  // Owned or not.
  int GetIdentifiableClueCount() const { return static_cast<int>(_identifiableClueList.size()); }
  int GetAnalyzableClueCount() const { return static_cast<int>(_analyzableClueList.size()); }
  int GetSuspectsClueCount() const { return static_cast<int>(_suspectsClueList.size()); }
  int GetPrisonClueCount() const { return static_cast<int>(_prisonerClueList.size()); }
  int GetSuspectsAtLargeCount() const;

  /// Also makes the clue's collection dialogue ready. Both make the announcement of the arrests ready when
  /// they complete the evidence.
  void CollectionClue(const Ref<ClueConfig>& clueConfig);
  void CollectionSpecialFeatures(const Ref<SpecialFeatures>& specialFeatures);

  // The steps that the player has paid for. Each plays the dialogue it releases, behind the cover.
  void UnlockClue(const Ref<ClueConfig>& clue);
  void ChatSuspectsClue(const Ref<SuspectsClue>& clue);
  void ArrestSuspects(const Ref<SuspectsClue>& suspectsClue);
  void StartAnalyzeClue(const Ref<AnalyzableClue>& clue);
  /// Halves the time left and gives the new end; none when the analysis has not started.
  std::optional<DateTime> AnalyzeClueAccelerate(const Ref<AnalyzableClue>& clue);

  /// Solves the case once its last culprit is arrested.
  void CheckArrestAllPrisoner();
  /// Whether it played the dialogue that announces the arrests.
  bool CheckPlayBeforeAllowArrestDialogue();

  /// All the evidence, and every special feature as well.
  bool IsCollectAllPrisonerClue() const;
  bool IsCollectAllSpecialFeaturesClue() const;
  bool IsCollectAllAnalyzableClue() const;
  bool IsChatAllSuspectsClue() const;
  bool IsArrestAllPrisoner() const;
  bool IsPremiseClueComplete(const Ref<ClueConfig>& clueConfig) const;

 private:
  void TypeDivision();
  void MarkSolved() const;
  void PlayBehindCover(Ref<DialogueConfig> dialogue, Action onPop = {});
  void ContinueAfterFinding();
  /// Arrests that became possible through a level, a check or a dialogue, rather than as a questioning or an
  /// analysis ended, are announced when the hub next plays what waits.
  void ReadyBeforeAllowArrestDialogue() const;
  void StartAnalysisClock(AnalyzableClue& clue);

  Ref<::CaseConfig> _caseConfig;
  std::vector<Ref<IdentifiableClue>> _identifiableClueList;
  std::vector<Ref<AnalyzableClue>> _analyzableClueList;
  std::vector<Ref<PrisonerClue>> _prisonerClueList;
  std::vector<Ref<SuspectsClue>> _suspectsClueList;
  std::vector<Ref<SpecialFeatures>> _suspectsFeaturesList;
};
