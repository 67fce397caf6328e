#pragma once

#include <string>
#include <vector>

#include "cases/content/ClueConfig.h"
#include "cases/content/DialogueConfig.h"
#include "cases/content/LevelConfig.h"
#include "platform/base/Signal.h"

/// A case's levels in playing order.
class LevelList final : public Config {
 public:
  std::vector<Ref<LevelConfig>> list;

  void Describe(Fields& fields) override;
};

/// A case's dialogues; the first opens the case.
class DialogueList final : public Config {
 public:
  std::vector<Ref<DialogueConfig>> list;

  void Describe(Fields& fields) override;
};

/// A case's clues, all kinds mixed.
class ClueList final : public Config {
 public:
  std::vector<Ref<ClueConfig>> list;

  void Describe(Fields& fields) override;
};

/// Everything that one case is made of.
class CaseConfig final : public Config {
 public:
  CaseName caseName = CaseName::XiaoShiDeTa;
  /// A text key.
  std::string title;
  /// Set by the home list, which calls it when it drops the case.
  Action unlodeCaseConfig;
  Ref<LevelList> levelList;
  Ref<DialogueList> dialogueList;
  Ref<ClueList> clueList;
  /// Played when arrests become possible, and when the case is solved. Either may be absent.
  Ref<DialogueConfig> beforeAllowArrestDialogue;
  Ref<DialogueConfig> completeDialogue;

  std::string Id() const { return CaseId(caseName); }

  /// Binds the clues, which copies share, to this one.
  void OnLoaded() override;
  void Describe(Fields& fields) override;
};
