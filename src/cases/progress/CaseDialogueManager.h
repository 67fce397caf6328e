#pragma once

#include <string>
#include <vector>

#include "cases/content/CaseConfig.h"
#include "core/Singletons.h"
#include "core/ui/UIPanelManager.h"

/// Knows which dialogues of the open case wait to be played and which have been, and what they grant.
class CaseDialogueManager final : public ComponentSingleton<CaseDialogueManager> {
 public:
  void Init(Ref<CaseConfig> caseConfig, Ref<LevelList> levelList);
  /// Stops answering dialogues that ask for a level.
  void Dispose();

  // Both ignore an id that is not of this case.
  void Ready(const std::string& dialogueId);
  void Complete(const std::string& dialogueId);

  PanelResult PlayDialogue(Ref<DialogueConfig> dialogueConfig, bool isReplay);
  /// Plays a dialogue for the first time, and runs `onPop`, which may be absent, when it has closed.
  void PlayThen(Ref<DialogueConfig> dialogueConfig, Action onPop);
  /// The dialogue that has waited longest or, in a fresh case, the opening one.
  Ref<DialogueConfig> GetAutoPlayDialogue() const;
  /// Plays that dialogue, and tells whether there was one.
  bool CheckDialogue(Action onPop = {});

  /// Hands over the clues, features and level that a dialogue gives.
  void Grant(const DialogueConfig& dialogue);
  /// Grants again whatever the progress so far has earned, so that an interrupted step comes out whole.
  void CheckAllDialogue();

  Ref<DialogueConfig> GetDialogueById(const std::string& dialogueId) const;
  Ref<DialogueConfig> GetDialogueByClueId(const std::string& clueId) const;

 private:
  void PushGameIndexHandler(const Args& args);

  Ref<LevelList> _levelList;
  Ref<CaseConfig> _caseConfig;
  Ref<DialogueList> _dialogueList;
};
